#include "sommaire/periode.h"

#include "fichiersDuJour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Cents as dollars with a point and two decimals: -5 is "-0.05".
std::string enDollars(std::int64_t centimes) {
    // In unsigned arithmetic: the most negative value has no positive counterpart.
    const auto absolu = centimes < 0 ? 0 - static_cast<std::uint64_t>(centimes)
                                     : static_cast<std::uint64_t>(centimes);
    std::string texte = std::to_string(absolu / 100) + "." +
                        static_cast<char>('0' + absolu / 10 % 10) +
                        static_cast<char>('0' + absolu % 10);
    return centimes < 0 ? "-" + texte : texte;
}

// n out of total as a percentage with two decimals, the half rounded up.
std::string pourcentage(std::int64_t n, std::int64_t total) {
    if (total > 100'000'000'000'000) {
        // Beyond what the exact formula holds in 64 bits; far beyond any real period.
        return enDollars(static_cast<std::int64_t>(
            std::floor(static_cast<double>(n) * 10000.0 / static_cast<double>(total) + 0.5)));
    }
    return enDollars((n * 20000 + total) / (2 * total));
}

const char* const libellePeriode = "Periode";
// The date's column fits the store's dates (8 characters) and widens for longer ones, so that the
// other columns stay under their titles; the table then grows past 79 columns.
constexpr std::size_t largeurDateOrdinaire = 8;

// The columns after the date: invoices, articles, before discounts, discounts, TPS, TVQ, total.
constexpr std::array<int, 7> largeurs = {9, 9, 13, 10, 9, 9, 10};
// The rule spans the mark, the date and these columns.
constexpr std::size_t largeurSansDate =
    2 + static_cast<std::size_t>(std::accumulate(largeurs.begin(), largeurs.end(), 0));

// A row of the table: the mark, the date left justified, the other columns right justified.
void rangee(std::ostream& os, std::size_t largeurDate, bool marque, const std::string& date,
            const std::array<std::string, largeurs.size()>& colonnes) {
    os << (marque ? "* " : "  ") << std::left << std::setw(static_cast<int>(largeurDate)) << date
       << std::right;
    for (std::size_t i = 0; i < largeurs.size(); ++i) {
        os << std::setw(largeurs[i]) << colonnes[i];
    }
    os << '\n';
}

void ligne(std::ostream& os, std::size_t largeurDate, const std::string& date, const chiffres& c,
           bool marque) {
    rangee(os, largeurDate, marque, date,
           {std::to_string(c.nbFactures), std::to_string(c.nbArticles), enDollars(c.avantRabais),
            enDollars(c.rabais), enDollars(c.tps), enDollars(c.tvq), enDollars(c.total)});
}

// A CSV field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string champCsv(const std::string& texte) {
    if (texte.find_first_of(",\"\r\n") == std::string::npos) {
        return texte;
    }
    std::string cite = "\"";
    for (char c : texte) {
        cite += c;
        if (c == '"') {
            cite += '"';
        }
    }
    return cite + "\"";
}

void ligneCsv(std::ostream& os, const std::string& date, const chiffres& c, bool marque) {
    os << champCsv(date) << ',' << c.nbFactures << ',' << c.nbArticles << ','
       << enDollars(c.avantRabais) << ',' << enDollars(c.rabais) << ',' << enDollars(c.tps) << ','
       << enDollars(c.tvq) << ',' << enDollars(c.total) << ',' << c.membres << ',' << c.vip << ','
       << c.nonMembres << ',' << (marque ? "oui" : "non") << "\r\n";
}

} // namespace

void periode::ajouter(journee jour) {
    total.ajouter(jour.figures);
    jours.push_back(std::move(jour));
}

bool periode::probleme() const {
    return total.horsLimites ||
           std::ranges::any_of(jours, [](const journee& j) { return j.probleme; });
}

std::ostream& operator<<(std::ostream& os, const periode& p) {
    os.width(0);
    os << "Sommaire de la periode";
    if (!p.jours.empty()) {
        std::vector<std::string_view> dates;
        for (const periode::journee& j : p.jours) {
            dates.push_back(j.date);
        }
        const std::vector<std::size_t> ordre = ordreDuCalendrier(dates);
        os << " du " << p.jours[ordre.front()].date << " au " << p.jours[ordre.back()].date;
    }
    std::size_t largeurDate = largeurDateOrdinaire;
    for (const periode::journee& jour : p.jours) {
        largeurDate = std::max(largeurDate, jour.date.size());
    }
    const std::string regle(largeurDate + largeurSansDate, '-');
    os << "\n\n";
    rangee(os, largeurDate, false, "Date",
           {"Factures", "Articles", "Avant rabais", "Rabais", "TPS", "TVQ", "Total"});
    os << regle << '\n';
    for (const periode::journee& jour : p.jours) {
        ligne(os, largeurDate, jour.date, jour.figures, jour.probleme);
    }
    os << regle << '\n';
    ligne(os, largeurDate, libellePeriode, p.total, p.probleme());
    if (p.probleme()) {
        os << "\n* fichier de ventes absent, vide ou endommage: voir la sortie d'erreur\n";
    }
    os << '\n';
    if (p.total.nbFactures == 0) {
        os << "aucune vente pour la periode\n";
    } else {
        const auto part = [&](const char* libelle, std::int64_t clients) {
            os << std::setw(42) << libelle << std::setw(12)
               << pourcentage(clients, p.total.nbFactures) << " %\n";
        };
        part("Clients membre :", p.total.membres);
        part("Clients VIP :", p.total.vip);
        part("Clients Non-membre :", p.total.nonMembres);
    }
    return os;
}

void ecrireCsv(std::ostream& os, const periode& p) {
    os.width(0);
    os << "Date,Factures,Articles,Avant rabais,Rabais,TPS,TVQ,Total,Clients membre,Clients VIP,"
          "Clients Non-membre,Probleme\r\n";
    for (const periode::journee& jour : p.jours) {
        ligneCsv(os, jour.date, jour.figures, jour.probleme);
    }
    ligneCsv(os, libellePeriode, p.total, p.probleme());
}
