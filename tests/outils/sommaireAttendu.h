#pragma once

// The expected text of a day's summary, built from its figures where the layout places them.
// Counts and amounts are given as printed ("113.93") and set right in their field here; a text
// longer than its field is written whole and pushes the rest of the line.

#include "outils/factureAttendue.h"
#include "outils/imprime.h"

#include <string>

struct chiffresSommaire {
    std::string nbFactures, moyenne;
    std::string avantRabais, rabais, taxes, total;
    std::string membre, vip, nonMembre;
};

// The eleven rows as the summary's insertion operator writes them: the labels end in column 42,
// the counts in 56, the amounts and percentages in 54 with their sign in 56. The caller ends the
// last line's paragraph.
inline std::string sommaireAttendu(const std::string& date, const chiffresSommaire& c) {
    // clang-format off
    return blancs(21) + "Sommaire des factures du " + date + "\n" +
           blancs(21) + std::string(35, '=') + "\n" +
           "\n" +
           blancs(22) + "Nombre de factures :" + aDroite(c.nbFactures, 14) + "\n" +
           blancs(12) + "Moyenne d'article par client :" + aDroite(c.moyenne, 14) + "\n" +
           "\n" +
           blancs(1) + "Montant total des factures avant rabais :" + aDroite(c.avantRabais, 12) + " $\n" +
           blancs(16) + "Montant total des rabais :" + aDroite(c.rabais, 12) + " $\n" +
           blancs(17) + "Montant total des taxes :" + aDroite(c.taxes, 12) + " $\n" +
           blancs(6) + "Montant total avec rabais et taxes :" + aDroite(c.total, 12) + " $\n" +
           "\n" +
           blancs(26) + "Clients membre :" + aDroite(c.membre, 12) + " %\n" +
           blancs(29) + "Clients VIP :" + aDroite(c.vip, 12) + " %\n" +
           blancs(22) + "Clients Non-membre :" + aDroite(c.nonMembre, 12) + " %\n";
    // clang-format on
}

// The summary of a day without invoices.
inline std::string aucuneVenteAttendue(const std::string& date) {
    return "aucune vente pour la journee de " + date + "\n";
}
