#pragma once

// The expected text of an invoice, built from its parts where the layout places them. Amounts and
// counts are given as printed ("35.40") and set right in their field here, names set left; a
// text longer than its field is written whole and pushes the rest of the line.

#include "outils/imprime.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline std::string aDroite(const std::string& texte, std::size_t largeur) {
    return texte.size() < largeur ? blancs(largeur - texte.size()) + texte : texte;
}
inline std::string aGauche(const std::string& texte, std::size_t largeur) {
    return texte.size() < largeur ? texte + blancs(largeur - texte.size()) : texte;
}

// An article line, with its newline: the number from column 5, the description from 13, the
// quantity from 27, then the price, subtotal, selection, rate and total fields.
inline std::string ligneFacture(const std::string& numero, const std::string& description,
                                const std::string& quantite, const std::string& prix,
                                const std::string& sousTotal, const std::string& selection,
                                const std::string& rabais, const std::string& total) {
    return "    " + aGauche(numero, 8) + aGauche(description, 14) + quantite + aDroite(prix, 9) +
           "$" + aDroite(sousTotal, 9) + "$" + aDroite(selection, 9) + aDroite(rabais, 9) + "%" +
           aDroite(total, 8) + "$\n";
}

struct partiesFacture {
    std::int32_t numero;
    std::string date;
    std::string noClient, prenom, nom;
    std::string articles; // ligneFacture lines
    std::string sousTotal, tps, tvq, total;
    std::string nbArticles, epargne;
};

// The invoice as its insertion operator writes it: it ends with the form feed, the end of that
// line left to the caller.
inline std::string factureAttendue(const partiesFacture& p) {
    const std::string regle = "    " + std::string(71, '=') + "\n";
    // clang-format off
    return "Magasin chez Bonprix" + blancs(50) + "   No : " + std::to_string(p.numero) + "\n" +
           "4120 blv. Berthier" + blancs(51) + aDroite(p.date, 9) + "\n" +
           "Valbrisant, Qc\n" +
           "(555) 555-0134\n" +
           std::string(79, '-') + "\n" +
           "Client : " + aGauche(p.noClient, 15) + p.prenom + " " + p.nom + "\n" +
           "\n" +
           "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n" +
           regle +
           p.articles +
           "\n" +
           blancs(46) + "sous-total : " + aDroite(p.sousTotal, 15) + "$\n" +
           blancs(53) + "tps : " + aDroite(p.tps, 15) + "$\n" +
           blancs(53) + "tvq : " + aDroite(p.tvq, 15) + "$\n" +
           blancs(51) + "total : " + aDroite(p.total, 15) + "$\n" +
           "\n" +
           " Nb. d'article sur la facture : " + aDroite(p.nbArticles, 4) +
           "   Aujourd'hui, vous avez epargne " + aDroite(p.epargne, 8) + "$\n" +
           regle +
           blancs(21) + "Merci d'avoir magasine chez Bonprix\n" +
           regle +
           "\f";
    // clang-format on
}
