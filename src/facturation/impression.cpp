// The invoice printout: fixed columns that the store's staff and the invoice files rely on to
// the byte. Widths apply to the next item only; justification lasts until set again, and the
// stream is left as the last step set it (fixed, precision 2, right justified).
//
// Each stretch of text between two flushes is put together in a buffer and handed to the
// stream in one piece: item by item, the stream's own formatting (a printf round trip for every
// amount) cost several times the system calls that write the invoices of a big day.

#include "facturation/article.h"
#include "facturation/calcul.h"
#include "facturation/facture.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ios>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view regle =
    "    =======================================================================\n";

// Text for one stream, padded with the stream's fill character. Numbers are written as the
// stream would write them: through std::to_chars in the state the program always leaves its
// streams in (classic locale, decimal, no sign, base or case setting), which gives the same
// characters, and through a scratch stream with the same settings in any other state.
class texte {
public:
    // Looked at once per invoice: reading the stream's locale costs as much as formatting a line.
    static bool estOrdinaire(const std::ostream& os) {
        const std::ios::fmtflags f = os.flags();
        const std::ios::fmtflags base = f & std::ios::basefield;
        return (f & (std::ios::showpos | std::ios::showpoint | std::ios::showbase |
                     std::ios::uppercase)) == std::ios::fmtflags{} &&
               (base == std::ios::dec || base == std::ios::fmtflags{}) &&
               os.getloc() == std::locale::classic();
    }

    texte(std::ostream& os, bool ordinaire)
        : os(os), remplissage(os.fill()), ordinaire(ordinaire) {}
    texte(const texte&) = delete;
    texte& operator=(const texte&) = delete;

    texte& mot(std::string_view t) {
        if (t.size() > libre()) {
            vider();
            if (t.size() > capacite) {
                os.write(t.data(), static_cast<std::streamsize>(t.size()));
                return *this;
            }
        }
        std::memcpy(tampon + taille, t.data(), t.size());
        taille += t.size();
        return *this;
    }

    texte& blancs(std::size_t n) {
        while (n > 0) {
            if (libre() == 0) {
                vider();
            }
            const std::size_t morceau = n < libre() ? n : libre();
            std::memset(tampon + taille, remplissage, morceau);
            taille += morceau;
            n -= morceau;
        }
        return *this;
    }

    // t in a field of the given width: before the fill when right justified, after it when left.
    texte& champ(std::string_view t, std::size_t largeur, bool aGauche) {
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

    // T stays the field's own type: in hexadecimal or octal a stream writes a negative int32
    // as its 32 bits.
    template <typename T> texte& entier(T valeur, std::size_t largeur = 0, bool aGauche = false) {
        if (!ordinaire) {
            return champ(commeLeFlux(valeur), largeur, aGauche);
        }
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
        return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)), largeur,
                     aGauche);
    }

    // An amount: its value widened to double, fixed-point, two decimals, right justified.
    texte& montant(float valeur, std::size_t largeur) {
        if (!ordinaire) {
            return champ(commeLeFlux(valeur), largeur, false);
        }
        // Wide enough for the largest float: 39 digits, a sign and three characters more.
        char chiffres[64];
        char* fin = chiffres;
        // A float times 100 is exact in double (24 bits times the 7 of 100), so rounding it to
        // whole cents, ties to even, gives the two decimals that the stream would write, much
        // faster than std::to_chars with a precision. NaN and infinities fail the test.
        const double centimes = std::nearbyint(double{valeur} * 100.0);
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
        return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)), largeur,
                     false);
    }

    // Hands the text over to the stream.
    void vider() {
        os.write(tampon, static_cast<std::streamsize>(taille));
        taille = 0;
    }

    // An end of line with flush.
    void finDeLigne() {
        mot("\n");
        vider();
        os.flush();
    }

private:
    static constexpr std::size_t capacite = 1024;

    template <typename T> std::string commeLeFlux(T valeur) const {
        std::ostringstream brouillon;
        brouillon.copyfmt(os);
        brouillon.tie(nullptr);
        brouillon.width(0);
        brouillon << valeur;
        return std::move(brouillon).str();
    }

    std::size_t libre() const { return capacite - taille; }

    std::ostream& os;
    const char remplissage;
    const bool ordinaire;
    char tampon[capacite];
    std::size_t taille = 0;
};

// Leaves the stream as the item-by-item printout did: fixed, precision 2, right justified, no
// width pending.
void etatFinal(std::ostream& os) {
    os.setf(std::ios::fixed, std::ios::floatfield);
    os.precision(2);
    os.setf(std::ios::right, std::ios::adjustfield);
    os.width(0);
}

// One article line, ended by an end of line with flush.
void imprimerLigne(std::ostream& os, const article& a, bool ordinaire) {
    // A width left pending by the caller does not widen the leading spaces.
    etatFinal(os);
    texte t(os, ordinaire);
    t.mot("    ")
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
    imprimerLigne(os, a, texte::estOrdinaire(os));
    return os;
}

std::ostream& operator<<(std::ostream& os, const facture& f) {
    etatFinal(os);
    const bool ordinaire = texte::estOrdinaire(os);
    texte t(os, ordinaire);
    t.champ("Magasin chez Bonprix", 70, true)
        .champ("No : ", 8, false)
        .entier(f.numero)
        .finDeLigne();
    t.champ("4120 blv. Berthier", 69, true).champ(f.date, 9, false).finDeLigne();
    t.mot("Valbrisant, Qc\n"
          "(555) 555-0134\n"
          "-------------------------------------------------------------------------------\n"
          "Client : ")
        .entier(f.noClient, 15, true)
        .mot(f.prenom)
        .mot(" ")
        .mot(f.nom)
        .mot("\n\n"
             "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n")
        .mot(regle)
        .vider();

    for (const article& a : f.articles) {
        imprimerLigne(os, a, ordinaire);
    }

    t.finDeLigne();
    t.champ("sous-total : ", 59, false).montant(f.sousTotal, 15).mot("$\n");
    t.champ("tps : ", 59, false).montant(f.tps, 15).mot("$\n");
    t.champ("tvq : ", 59, false).montant(f.tvq, 15).mot("$\n");
    t.champ("total : ", 59, false).montant(f.total, 15).mot("$\n\n");
    t.mot(" Nb. d'article sur la facture : ")
        .entier(f.nbArticles, 4)
        .mot("   Aujourd'hui, vous avez epargne ")
        .montant(f.epargne, 8)
        .mot("$\n")
        .mot(regle);
    t.champ("Merci d'avoir magasine chez Bonprix\n", 57, false).mot(regle).mot("\f").vider();
    etatFinal(os);
    return os;
}
