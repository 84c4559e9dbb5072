#include "facturation/impression.h"

#include "commun/calcul.h"
#include "commun/utf8.h"
#include "facturation/article.h"
#include "facturation/facture.h"

#include <array>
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
        if (t.size() > capacite) {
            vider();
            ecrire(t.data(), t.size());
            return *this;
        }
        std::memcpy(place(t.size()), t.data(), t.size());
        taille += t.size();
        return *this;
    }

    // n spaces at most capacite: the fields' widths are the printout's own, all far below it.
    ecriture& blancs(std::size_t n) {
        std::memset(place(n), ' ', n);
        taille += n;
        return *this;
    }

    // t in a field of the given width, as many columns as it has characters: after the spaces
    // when right justified, before them when left.
    ecriture& champ(std::string_view t, std::size_t largeur, bool aGauche) {
        const std::size_t colonnes = utf8::colonnes(t);
        const std::size_t manque = colonnes < largeur ? largeur - colonnes : 0;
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
        chiffres nombre;
        const std::uint64_t grandeur =
            valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
        char* debut = avant(nombre.fin(), grandeur);
        if (valeur < 0) {
            *--debut = '-';
        }
        return nombreDans(nombre, debut, largeur, aGauche);
    }

    // An amount: its value widened to double, fixed-point, two decimals, right justified.
    ecriture& montant(float valeur, std::size_t largeur) {
        // Whole cents give the two decimals that the stream would write, much faster than
        // std::to_chars with a precision.
        const double centimes = enCentimes(valeur);
        if (!std::isfinite(valeur) || std::fabs(centimes) >= 1e15) {
            return champ(montantLong(valeur), largeur, false);
        }
        chiffres nombre;
        const auto c = static_cast<std::uint64_t>(std::fabs(centimes));
        char* debut = nombre.fin() - 3;
        debut[0] = '.';
        debut[1] = static_cast<char>('0' + c / 10 % 10);
        debut[2] = static_cast<char>('0' + c % 10);
        debut = avant(debut, c / 100);
        if (std::signbit(valeur)) {
            *--debut = '-';
        }
        return nombreDans(nombre, debut, largeur, false);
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
    // A number's characters, written backward to end at fin(): at most largeurNombre of them
    // (an integer of 64 bits or an amount below 10^13 with its sign), followed by room that a
    // copy of fixed size may read.
    static constexpr std::size_t largeurNombre = 24;
    struct chiffres {
        char octets[2 * largeurNombre] = {};
        char* fin() { return octets + largeurNombre; }
    };
    // The widest field that a number is given.
    static constexpr std::size_t largeurChamp = 16;

    // The number from debut to nombre.fin() in a field: copies of fixed size, of the field's
    // spaces and of the number's whole buffer, cost far less than copies of the exact sizes; what
    // they write beyond the field is overwritten by the text that follows.
    ecriture& nombreDans(chiffres& nombre, const char* debut, std::size_t largeur, bool aGauche) {
        static constexpr char espaces[largeurChamp + 1] = "                ";
        const auto n = static_cast<std::size_t>(nombre.fin() - debut);
        if (largeur > largeurChamp) {
            return champ(std::string_view(debut, n), largeur, aGauche);
        }
        char* const p = place(largeurChamp + largeurNombre);
        const std::size_t manque = n < largeur ? largeur - n : 0;
        if (aGauche) {
            std::memcpy(p, debut, largeurNombre);
            std::memcpy(p + n, espaces, largeurChamp);
        } else {
            std::memcpy(p, espaces, largeurChamp);
            std::memcpy(p + manque, debut, largeurNombre);
        }
        taille += n + manque;
        return *this;
    }

    // An amount that the cents cannot give: NaN, infinities and values of 10^13 and more.
    static std::string montantLong(float valeur) {
        if (std::isfinite(valeur)) {
            char texte[64];
            const auto ecrit = std::to_chars(texte, texte + sizeof texte, double{valeur},
                                             std::chars_format::fixed, 2);
            return std::string(texte, ecrit.ptr);
        }
        return nonFini(valeur);
    }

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

    // Room for n more bytes (n at most capacite), the text so far handed over first if need be.
    char* place(std::size_t n) {
        if (n > capacite - taille) {
            vider();
        }
        return tampon + taille;
    }

    // The decimal digits of v written backward so that they end at fin; returns their start.
    static char* avant(char* fin, std::uint64_t v) {
        while (v > UINT32_MAX) {
            *--fin = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        // Nearly every number of an invoice fits in 32 bits, whose divisions cost less; two
        // digits a division halve their number.
        auto petit = static_cast<std::uint32_t>(v);
        while (petit >= 100) {
            fin -= 2;
            std::memcpy(fin, &paires[2 * (petit % 100)], 2);
            petit /= 100;
        }
        if (petit >= 10) {
            fin -= 2;
            std::memcpy(fin, &paires[2 * petit], 2);
        } else {
            *--fin = static_cast<char>('0' + petit);
        }
        return fin;
    }

    // "00", "01" ... "99".
    static constexpr auto paires = [] {
        std::array<char, 200> texte{};
        for (std::size_t i = 0; i < 100; ++i) {
            texte[2 * i] = static_cast<char>('0' + i / 10);
            texte[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return texte;
    }();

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
