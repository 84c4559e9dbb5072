#include "facturation/impression.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ios>
#include <locale>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view regle =
    "    =======================================================================\n";

// The state the printout leaves its stream in: fixed, precision 2, right justified, no width
// pending.
void etatFinal(std::ostream& os) {
    os.setf(std::ios::fixed, std::ios::floatfield);
    os.precision(2);
    os.setf(std::ios::right, std::ios::adjustfield);
    os.width(0);
}

// One record's text, put together a line at a time and handed to the stream's buffer under a
// single sentry, as a standard inserter does: the same characters as the stream's own insertions
// in the classic locale, at the cost of a copy. Call fin once written.
class ecriture {
public:
    explicit ecriture(std::ostream& os)
        : os(os), garde(os), sortie(os.rdbuf()), reussi(static_cast<bool>(garde)) {}
    ecriture(const ecriture&) = delete;
    ecriture& operator=(const ecriture&) = delete;

    ecriture& mot(std::string_view t) {
        if (t.size() > capacite - taille) {
            vider();
            if (t.size() > capacite) {
                ecrire(t.data(), t.size());
                return *this;
            }
        }
        std::memcpy(tampon + taille, t.data(), t.size());
        taille += t.size();
        return *this;
    }

    ecriture& blancs(std::size_t n) {
        constexpr std::string_view espaces = "                                ";
        while (n > 0) {
            const std::size_t morceau = std::min(n, espaces.size());
            mot(espaces.substr(0, morceau));
            n -= morceau;
        }
        return *this;
    }

    // t in a field of the given width: after the spaces when right justified, before them when
    // left.
    ecriture& champ(std::string_view t, std::size_t largeur, bool aGauche) {
        const std::size_t manque = t.size() < largeur ? largeur - t.size() : 0;
        if (!aGauche) {
            blancs(manque);
        }
        mot(t);
        if (aGauche) {
            blancs(manque);
        }
        return *this;
    }

    ecriture& entier(std::int64_t valeur, std::size_t largeur = 0, bool aGauche = false) {
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
        return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)), largeur,
                     aGauche);
    }

    // An amount: its value widened to double, fixed-point, two decimals, right justified.
    ecriture& montant(float valeur, std::size_t largeur) {
        if (!std::isfinite(valeur)) {
            return champ(nonFini(valeur), largeur, false);
        }
        // Wide enough for the largest float: 39 digits, a sign and three characters more.
        char chiffres[64];
        char* fin = chiffres;
        // Whole cents give the two decimals that the stream would write, much faster than
        // std::to_chars with a precision.
        const double centimes = enCentimes(valeur);
        if (std::fabs(centimes) < 1e15) {
            if (std::signbit(valeur)) {
                *fin++ = '-';
            }
            const auto c = static_cast<std::uint64_t>(std::fabs(centimes));
            fin = std::to_chars(fin, chiffres + sizeof chiffres, c / 100).ptr;
            *fin++ = '.';
            *fin++ = static_cast<char>('0' + c / 10 % 10);
            *fin++ = static_cast<char>('0' + c % 10);
        } else {
            fin = std::to_chars(chiffres, chiffres + sizeof chiffres, double{valeur},
                                std::chars_format::fixed, 2)
                      .ptr;
        }
        return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)),
                     largeur, false);
    }

    // An end of line with flush.
    ecriture& finDeLigne() {
        mot("\n");
        vider();
        reussi = reussi && sortie->pubsync() != -1;
        return *this;
    }

    // Sets badbit when a write failed, as the stream's own insertions do.
    void fin() {
        vider();
        if (garde && !reussi) {
            os.setstate(std::ios::badbit);
        }
    }

private:
    // NaN and infinities as the stream writes them: C runtimes differ on the sign of a NaN (the
    // GNU one writes it, the Windows one does not).
    static std::string nonFini(float valeur) {
        std::ostringstream brouillon;
        brouillon.imbue(std::locale::classic());
        brouillon.setf(std::ios::fixed, std::ios::floatfield);
        brouillon.precision(2);
        brouillon << double{valeur};
        return std::move(brouillon).str();
    }

    void ecrire(const char* texte, std::size_t n) {
        const auto longueur = static_cast<std::streamsize>(n);
        reussi = reussi && sortie->sputn(texte, longueur) == longueur;
    }

    void vider() {
        ecrire(tampon, taille);
        taille = 0;
    }

    // A line of the printout and more: a text longer than this goes straight to the stream.
    static constexpr std::size_t capacite = 1024;

    std::ostream& os;
    const std::ostream::sentry garde;
    std::streambuf* const sortie;
    bool reussi;
    char tampon[capacite];
    std::size_t taille = 0;
};

void imprimerLigne(ecriture& e, const article& a) {
    e.mot("    ")
        .entier(a.numero, 8, true)
        .champ(a.description, 14, true)
        .entier(a.quantite)
        .montant(a.prix, 9)
        .mot("$")
        .montant(a.sousTotal, 9)
        .mot("$")
        .champ(a.selection == 's' ? "oui" : "non", 9, false)
        .entier(tronquer(double{a.tauxRabais} * 100.0), 9)
        .mot("%")
        .montant(a.total, 8)
        .mot("$")
        .finDeLigne();
}

} // namespace

std::ostream& operator<<(std::ostream& os, const article& a) {
    etatFinal(os);
    ecriture e(os);
    imprimerLigne(e, a);
    e.fin();
    return os;
}

std::ostream& operator<<(std::ostream& os, const facture& f) {
    etatFinal(os);
    ecriture e(os);
    e.champ("Magasin chez Bonprix", 70, true).champ("No : ", 8, false).entier(f.numero).finDeLigne();
    e.champ("4120 blv. Berthier", 69, true).champ(f.date, 9, false).finDeLigne();
    e.mot("Valbrisant, Qc\n"
          "(555) 555-0134\n"
          "-------------------------------------------------------------------------------\n"
          "Client : ")
        .entier(f.noClient, 15, true)
        .mot(f.prenom)
        .mot(" ")
        .mot(f.nom)
        .mot("\n\n"
             "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n")
        .mot(regle);
    for (const article& a : f.articles) {
        imprimerLigne(e, a);
    }
    e.finDeLigne();
    e.champ("sous-total : ", 59, false).montant(f.sousTotal, 15).mot("$\n");
    e.champ("tps : ", 59, false).montant(f.tps, 15).mot("$\n");
    e.champ("tvq : ", 59, false).montant(f.tvq, 15).mot("$\n");
    e.champ("total : ", 59, false).montant(f.total, 15).mot("$\n\n");
    e.mot(" Nb. d'article sur la facture : ")
        .entier(f.nbArticles, 4)
        .mot("   Aujourd'hui, vous avez epargne ")
        .montant(f.epargne, 8)
        .mot("$\n")
        .mot(regle);
    e.champ("Merci d'avoir magasine chez Bonprix\n", 57, false).mot(regle).mot("\f");
    e.fin();
    return os;
}
