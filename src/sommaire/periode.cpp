#include "sommaire/periode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>
#include <utility>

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
constexpr std::size_t largeurSansDate = 71;

void ligne(std::ostream& os, std::size_t largeurDate, const std::string& date, const chiffres& c,
           bool marque) {
    os << (marque ? "* " : "  ") << std::left << std::setw(static_cast<int>(largeurDate)) << date
       << std::right << std::setw(9) << c.nbFactures << std::setw(9) << c.nbArticles
       << std::setw(13) << enDollars(c.avantRabais) << std::setw(10) << enDollars(c.rabais)
       << std::setw(9) << enDollars(c.tps) << std::setw(9) << enDollars(c.tvq) << std::setw(10)
       << enDollars(c.total) << '\n';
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
        os << " du " << p.jours.front().date << " au " << p.jours.back().date;
    }
    std::size_t largeurDate = largeurDateOrdinaire;
    for (const periode::journee& jour : p.jours) {
        largeurDate = std::max(largeurDate, jour.date.size());
    }
    const std::string regle(largeurDate + largeurSansDate, '-');
    os << "\n\n"
       << "  " << std::left << std::setw(static_cast<int>(largeurDate)) << "Date" << std::right
       << std::setw(9) << "Factures" << std::setw(9) << "Articles" << std::setw(13)
       << "Avant rabais" << std::setw(10) << "Rabais" << std::setw(9) << "TPS" << std::setw(9)
       << "TVQ" << std::setw(10) << "Total" << '\n'
       << regle << '\n';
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
        const std::int64_t n = p.total.nbFactures;
        os << std::setw(42) << "Clients membre :" << std::setw(12)
           << pourcentage(p.total.membres, n) << " %\n"
           << std::setw(42) << "Clients VIP :" << std::setw(12) << pourcentage(p.total.vip, n)
           << " %\n"
           << std::setw(42) << "Clients Non-membre :" << std::setw(12)
           << pourcentage(p.total.nonMembres, n) << " %\n";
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
