// The invoice printout against the standard manipulators. The printout puts its text together
// itself (integers and amounts included); it must give the bytes and the flushes that the
// item-by-item writing with the manipulators gives on the streams the program writes to: each
// record is printed on a stream as the program leaves it, on a stream with a locale equal in
// behaviour to the classic one but not the same locale, and item by item with the manipulators,
// and the three are compared.

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "facturation/impression.h"
#include "outils/ventes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using limites = std::numeric_limits<float>;

const char* const regle =
    "    =======================================================================\n";

// The article line item by item, in the order of its layout.
void ligneReference(std::ostream& os, const article& a) {
    os << std::setprecision(2) << std::fixed << "    " << std::left << std::setw(8) << a.numero
       << std::setw(14) << a.description << a.quantite << std::right << std::setw(9)
       << double{a.prix} << "$" << std::setw(9) << double{a.sousTotal} << "$" << std::setw(9)
       << (a.selection == 's' ? "oui" : "non") << std::setw(9)
       << tronquer(double{a.tauxRabais} * 100.0) << "%" << std::setw(8) << double{a.total} << "$"
       << std::endl;
}

// The invoice item by item, in the order of its layout.
void factureReference(std::ostream& os, const facture& f) {
    os << std::setprecision(2) << std::fixed << std::left << std::setw(70) << "Magasin chez Bonprix"
       << std::right << std::setw(8) << "No : " << f.numero << std::endl
       << std::left << std::setw(69) << "4120 blv. Berthier" << std::right << std::setw(9) << f.date
       << std::endl
       << "Valbrisant, Qc\n"
       << "(555) 555-0134\n"
       << "-------------------------------------------------------------------------------\n"
       << "Client : " << std::left << std::setw(15) << f.noClient << f.prenom << ' ' << f.nom
       << "\n\n"
       << "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n"
       << regle;
    for (const article& a : f.articles) {
        ligneReference(os, a);
    }
    os << std::setprecision(2) << std::fixed << std::endl
       << std::right << std::setw(59) << "sous-total : " << std::setw(15) << double{f.sousTotal}
       << "$\n"
       << std::setw(59) << "tps : " << std::setw(15) << double{f.tps} << "$\n"
       << std::setw(59) << "tvq : " << std::setw(15) << double{f.tvq} << "$\n"
       << std::setw(59) << "total : " << std::setw(15) << double{f.total} << "$\n\n"
       << std::setprecision(2) << std::fixed << " Nb. d'article sur la facture : " << std::right
       << std::setw(4) << f.nbArticles << "   Aujourd'hui, vous avez epargne " << std::right
       << std::setw(8) << double{f.epargne} << "$\n"
       << regle << std::right << std::setw(57) << "Merci d'avoir magasine chez Bonprix\n"
       << regle << "\f";
}

void imprimerReference(std::ostream& os, const article& a) { ligneReference(os, a); }
void imprimerReference(std::ostream& os, const facture& f) { factureReference(os, f); }

// A string buffer that notes where the text stood at each flush.
class Enregistreur : public std::stringbuf {
public:
    std::vector<std::size_t> vidages;

private:
    int sync() override {
        vidages.push_back(view().size());
        return 0;
    }
};

struct Sortie {
    Enregistreur tampon;
    std::ostream flux{&tampon};
};

// The settings the program's streams can be in: as new, or as a printout leaves them.
struct Reglage {
    const char* nom;
    void (*appliquer)(std::ostream&);
};

const Reglage reglages[] = {
    {"ordinaire", [](std::ostream&) {}},
    {"laissesParUnAppelant",
     [](std::ostream& os) { os << std::scientific << std::setprecision(9) << std::left; }},
};

// Prints the record on a stream with the given settings, on the same with a locale that is not
// the classic one, and item by item; false at the first difference, reported with quoi.
template <typename T>
bool comparer(const T& enregistrement, const Reglage& reglage, const std::string& quoi) {
    Sortie directe;
    Sortie parLaLocale;
    Sortie reference;
    reglage.appliquer(directe.flux);
    reglage.appliquer(parLaLocale.flux);
    reglage.appliquer(reference.flux);
    parLaLocale.flux.imbue(std::locale(std::locale::classic(), new std::numpunct<char>));
    directe.flux << enregistrement;
    parLaLocale.flux << enregistrement;
    imprimerReference(reference.flux, enregistrement);

    const std::string attendu = reference.tampon.str();
    bool pareil = true;
    for (const Sortie* sortie : {&directe, &parLaLocale}) {
        const char* const flux = sortie == &directe ? "flux" : "flux a la locale equivalente";
        const std::string texte = sortie->tampon.str();
        if (texte != attendu || sortie->tampon.vidages != reference.tampon.vidages) {
            ADD_FAILURE() << quoi << ", reglage " << reglage.nom << ", " << flux;
            EXPECT_EQ(texte, attendu);
            EXPECT_EQ(sortie->tampon.vidages, reference.tampon.vidages);
            pareil = false;
        }
    }
    return pareil;
}

std::string bits(float x) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.9g (%08X)", double{x},
                  static_cast<unsigned>(std::bit_cast<std::uint32_t>(x)));
    return texte;
}

// Records read once, from within a test; their fields are then set at will.
const article& articleDeBase() {
    static const article a = lireArticle("1234 Marteau 2 10.00 s", 2);
    return a;
}

facture factureDeBase() {
    static const facture f = lireFacture("1001 Jean Tremblay vip 0\n");
    facture copie = f;
    copie.articles.push_back(articleDeBase());
    return copie;
}

// Every amount field, and the rate, at once.
TEST(ImpressionDirecte, MontantsCommeLesManipulateurs) {
    // clang-format off
    std::vector<float> montants = {
        0.125F, 1.125F, 2.675F, 0.005F, -0.125F, 0.375F, 0.015F, 1.005F, 0.0F, -0.0F, 0.0049F,
        -0.0049F, 0.995F, -0.995F, 0.01F, 0.5F, 4.5F, 1234.5F, 999999.995F, -999999.995F,
        9999999.99F, 123456.78F, -123456.78F, 1e9F, -1e9F, 1e13F, -1e13F, 3.4e38F,
        limites::max(), -limites::max(), limites::infinity(), -limites::infinity(),
        limites::quiet_NaN(), -limites::quiet_NaN(), limites::min(), -limites::min(),
        limites::denorm_min(), -limites::denorm_min(), 1e-40F, -1e-40F};
    // clang-format on
    // Either side of where the printout stops counting in whole cents.
    montants.push_back(std::nextafter(1e13F, 0.0F));
    montants.push_back(std::nextafter(1e13F, limites::infinity()));
    montants.push_back(std::nextafter(-1e13F, 0.0F));
    for (const float x : montants) {
        article a = articleDeBase();
        a.prix = a.sousTotal = a.total = a.tauxRabais = x;
        facture f = factureDeBase();
        f.sousTotal = f.tps = f.tvq = f.total = f.epargne = x;
        f.articles.push_back(a);
        for (const Reglage& reglage : reglages) {
            comparer(a, reglage, "ligne, montant " + bits(x));
            comparer(f, reglage, "facture, montant " + bits(x));
        }
    }
}

// Every integer field at once.
TEST(ImpressionDirecte, EntiersCommeLesManipulateurs) {
    // clang-format off
    std::vector<std::int32_t> entiers = {0, 1, -1, 7, -7, 12345678, 123456789, -12345678, 99999999,
                                         2147483647, -2147483647 - 1, -2147483647};
    // clang-format on
    // Either side of each number of digits.
    for (std::int32_t puissance = 10; puissance <= 1000000000; puissance *= 10) {
        for (const std::int32_t n : {puissance - 1, puissance}) {
            entiers.push_back(n);
            entiers.push_back(-n);
        }
        if (puissance == 1000000000) {
            break;
        }
    }
    for (const std::int32_t n : entiers) {
        article a = articleDeBase();
        a.numero = a.quantite = n;
        facture f = factureDeBase();
        f.numero = f.noClient = f.nbArticles = n;
        f.articles.push_back(a);
        for (const Reglage& reglage : reglages) {
            comparer(a, reglage, "ligne, entier " + std::to_string(n));
            comparer(f, reglage, "facture, entier " + std::to_string(n));
        }
    }
}

// Texts that fill, overflow or straddle the printout's buffer, and the selection marks.
TEST(ImpressionDirecte, TextesCommeLesManipulateurs) {
    struct Textes {
        std::string description;
        std::string date;
        std::string prenom;
        std::string nom;
        char selection;
    };
    const Textes table[] = {
        {"", "", "", "", 's'},
        {std::string(13, 'd'), "06-03-12", "Jean", "Tremblay", 'S'},
        {std::string(14, 'd'), "6-03-2012", "J", "T", 'n'},
        {std::string(15, 'd'), "6-mars-2012", std::string(1000, 'p'), std::string(2, 'n'), '\0'},
        // Either side of the longest date and names that the head takes in one piece.
        {std::string(65, 'd'), std::string(64, 'x'), std::string(64, 'p'), std::string(64, 'n'),
         's'},
        {std::string(65, 'd'), std::string(65, 'x'), std::string(64, 'p'), std::string(64, 'n'),
         's'},
        {std::string(65, 'd'), "06-03-12", std::string(65, 'p'), std::string(64, 'n'), 's'},
        {std::string(65, 'd'), "06-03-12", std::string(64, 'p'), std::string(65, 'n'), 's'},
        {std::string(1000, 'd'), std::string(1100, 'x'), std::string(1023, 'p'), "n", 's'},
        {std::string(1023, 'd'), std::string(1024, 'x'), std::string(1024, 'p'),
         std::string(1024, 'n'), 's'},
        {std::string(1024, 'd'), std::string(1025, 'x'), std::string(900, 'p'),
         std::string(200, 'n'), 'x'},
        {std::string(3000, '\xE9'), std::string(5000, 'x'), std::string(3000, '\xE9'),
         std::string(2500, 'n'), 's'},
        {std::string("a\0b\t\n\f\xE9", 7), std::string("\r\n\0", 3), "\xE9", "\xFF", '\xE9'},
    };
    for (const Textes& t : table) {
        facture f = factureDeBase();
        f.date = t.date;
        f.prenom = t.prenom;
        f.nom = t.nom;
        // Lines of every length up to the longest, one after the other.
        for (std::size_t n = 0; n <= t.description.size(); n += 1 + n / 3) {
            article a = articleDeBase();
            a.description = t.description.substr(0, n);
            a.selection = t.selection;
            f.articles.push_back(a);
        }
        const std::string quoi = "description de " + std::to_string(t.description.size()) +
                                 ", date de " + std::to_string(t.date.size()) + ", noms de " +
                                 std::to_string(t.prenom.size()) + " et " +
                                 std::to_string(t.nom.size());
        for (const Reglage& reglage : reglages) {
            comparer(f.articles.back(), reglage, "ligne, " + quoi);
            comparer(f, reglage, "facture, " + quoi);
        }
    }
}

// A stream buffer whose writes stop at a given size, or whose flushes fail.
class Defaillant : public std::streambuf {
public:
    Defaillant(std::size_t capacite, bool vidageRate) : capacite(capacite), vidageRate(vidageRate) {}

private:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || ecrits == capacite) {
            return traits_type::eof();
        }
        ++ecrits;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        const auto pris = std::min(static_cast<std::size_t>(n), capacite - ecrits);
        ecrits += pris;
        return static_cast<std::streamsize>(pris);
    }
    int sync() override { return vidageRate ? -1 : 0; }

    std::size_t capacite;
    bool vidageRate;
    std::size_t ecrits = 0;
};

// A write or a flush that fails leaves the stream bad, as it leaves it when the record is
// written item by item; a stream that takes everything stays good.
TEST(ImpressionDirecte, EchecsCommeLesManipulateurs) {
    const struct {
        const char* nom;
        std::size_t capacite;
        bool vidageRate;
        bool ligneRatee;
        bool factureRatee;
    } table[] = {
        {"tout_pris", 1000000, false, false, false},
        {"vidage_rate", 1000000, true, true, true},
        {"ecriture_rate_au_debut", 0, false, true, true},
        {"ecriture_rate_dans_la_premiere_ligne", 50, false, true, true},
        // Past the article line's 76 bytes, in the invoice's header.
        {"ecriture_rate_plus_loin", 600, false, false, true},
    };
    const facture f = factureDeBase();
    for (const auto& c : table) {
        const auto essayer = [&](const auto& enregistrement, bool ratee, const char* quoi) {
            Defaillant direct(c.capacite, c.vidageRate);
            Defaillant reference(c.capacite, c.vidageRate);
            std::ostream fluxDirect(&direct);
            std::ostream fluxReference(&reference);
            fluxDirect << enregistrement;
            imprimerReference(fluxReference, enregistrement);
            EXPECT_EQ(fluxDirect.bad(), fluxReference.bad()) << c.nom << ", " << quoi;
            EXPECT_EQ(fluxDirect.bad(), ratee) << c.nom << ", " << quoi;
        };
        essayer(articleDeBase(), c.ligneRatee, "ligne");
        essayer(f, c.factureRatee, "facture");
    }
}

// Drawn so that many fall on a tie between two cents (the odd eighths are the only floats that
// do) or beside one, around the end of the whole cents, and anywhere in the float's bit patterns
// (infinities and NaNs included).
float auHasard(std::mt19937& hasard) {
    const std::uint32_t tirage = hasard();
    float x = 0;
    switch (tirage % 5) {
    case 0:
        return std::bit_cast<float>(static_cast<std::uint32_t>(hasard()));
    case 1:
        x = static_cast<float>(2 * (hasard() % (1U << 20)) + 1) / 8;
        break;
    case 2:
        x = static_cast<float>((static_cast<double>(hasard() % (1U << 24)) + 0.5) / 100.0);
        break;
    case 3:
        x = static_cast<float>(static_cast<double>(hasard() % 1000000000U) / 100.0);
        break;
    default:
        x = std::ldexp(1.0F + static_cast<float>(hasard() % (1U << 23)) / (1U << 23),
                       static_cast<int>(hasard() % 70) - 20);
        break;
    }
    // Up to two floats either way.
    for (int pas = static_cast<int>(tirage / 8 % 5) - 2; pas != 0; pas += pas < 0 ? 1 : -1) {
        x = std::nextafter(x, pas < 0 ? 0.0F : limites::infinity());
    }
    return (tirage & 0x100) != 0 ? -x : x;
}

TEST(ImpressionDirecte, MontantsAuHasardCommeLesManipulateurs) {
    std::mt19937 hasard(20120306);
    int differences = 0;
    // Three amounts a line, 200 000 in all, and a rate.
    for (int ligne = 0; ligne < 66667 && differences < 5; ++ligne) {
        article a = articleDeBase();
        a.prix = auHasard(hasard);
        a.sousTotal = auHasard(hasard);
        a.total = auHasard(hasard);
        a.tauxRabais = auHasard(hasard);
        a.description.assign(hasard() % 24, 'd');
        if (!comparer(a, reglages[0],
                      "montants " + bits(a.prix) + " " + bits(a.sousTotal) + " " + bits(a.total) +
                          ", taux " + bits(a.tauxRabais))) {
            ++differences;
        }
    }
}

} // namespace
