#include "facturation/impression.h"

#include "commun/calcul.h"
#include "commun/utf8.h"
#include "facturation/article.h"
#include "facturation/facture.h"

#include <algorithm>
#include <array>
#include <bit>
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
constexpr std::string_view teteFixe =
    "Valbrisant, Qc\n"
    "(555) 555-0134\n"
    "-------------------------------------------------------------------------------\n"
    "Client : ";
constexpr std::string_view titres =
    "\n\n"
    "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n";

// The state the printout leaves its stream in: fixed, precision 2, right justified, no width
// pending.
void etatFinal(std::ostream& os) {
    os.setf(std::ios::fixed, std::ios::floatfield);
    os.precision(2);
    os.setf(std::ios::right, std::ios::adjustfield);
    os.width(0);
}

// A number's characters, written backward to end at fin(): at most largeurNombre of them (an
// integer of 64 bits or an amount below 10^13 with its sign), followed by room that a copy of
// fixed size may read.
constexpr std::size_t largeurNombre = 24;
struct chiffres {
    char octets[2 * largeurNombre] = {};
    char* fin() { return octets + largeurNombre; }
};
// The widest field that a number is given, and its padding, copied whole.
constexpr std::size_t largeurChamp = 16;
constexpr char espaces[largeurChamp + 1] = "                ";
// The longest amount, NaN and infinities included: float's largest value, its sign and decimals.
constexpr std::size_t largeurMontant = 48;

// "00", "01" ... "99".
constexpr auto paires = [] {
    std::array<char, 200> texte{};
    for (std::size_t i = 0; i < 100; ++i) {
        texte[2 * i] = static_cast<char>('0' + i / 10);
        texte[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return texte;
}();

// 1, 10, 100 ... 10^19.
constexpr auto puissancesDeDix = [] {
    std::array<std::uint64_t, 20> puissances{};
    std::uint64_t v = 1;
    for (auto& puissance : puissances) {
        puissance = v;
        v *= 10;
    }
    return puissances;
}();

// The decimal digits of v (one for 0).
inline std::size_t nombreDeChiffres(std::uint32_t v) {
    // 1233 / 4096 is log10(2) closely enough: from the bit width, the digits less one, or as
    // many. 0 has the digits of 1.
    const std::uint32_t w = v | 1U;
    const auto estime = static_cast<std::size_t>(std::bit_width(w) * 1233 >> 12);
    return estime + (w < puissancesDeDix[estime] ? 0 : 1);
}

// The decimal digits of v written backward so that they end at fin; returns their start.
inline char* avant(char* fin, std::uint32_t petit) {
    // Two digits a division halve their number.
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

// The same for any 64-bit value. Nearly every number of an invoice fits in 32 bits, whose
// divisions cost less.
inline char* avant(char* fin, std::uint64_t v) {
    while (v > UINT32_MAX) {
        *--fin = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return avant(fin, static_cast<std::uint32_t>(v));
}

// The digits of an integer, its sign in front, ending at nombre.fin(); returns their start.
inline const char* chiffresEntier(chiffres& nombre, std::int64_t valeur) {
    const std::uint64_t grandeur =
        valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
    char* debut = avant(nombre.fin(), grandeur);
    if (valeur < 0) {
        *--debut = '-';
    }
    return debut;
}

// Whole cents that chiffresMontant writes: false for NaN, infinities and amounts of 10^13 and
// more.
inline bool enCentimesOrdinaires(double centimes) { return std::fabs(centimes) < 1e15; }

// An amount's digits from its whole cents, two decimals, its sign in front when negatif. Whole
// cents give the two decimals that the stream would write, much faster than std::to_chars with a
// precision.
inline const char* chiffresMontant(chiffres& nombre, double centimes, bool negatif) {
    const auto c = static_cast<std::uint64_t>(std::fabs(centimes));
    char* debut = nombre.fin() - 3;
    debut[0] = '.';
    debut[1] = static_cast<char>('0' + c / 10 % 10);
    debut[2] = static_cast<char>('0' + c % 10);
    debut = avant(debut, c / 100);
    if (negatif) {
        *--debut = '-';
    }
    return debut;
}

// NaN and infinities as the stream writes them: C runtimes differ on the sign of a NaN (the GNU
// one writes it, the Windows one does not).
std::string nonFini(float valeur) {
    std::ostringstream brouillon;
    brouillon.imbue(std::locale::classic());
    brouillon.setf(std::ios::fixed, std::ios::floatfield);
    brouillon.precision(2);
    brouillon << double{valeur};
    return std::move(brouillon).str();
}

// An amount that the cents cannot give: NaN, infinities and values of 10^13 and more.
std::string montantLong(float valeur) {
    if (std::isfinite(valeur)) {
        char texte[64];
        const auto ecrit = std::to_chars(texte, texte + sizeof texte, double{valeur},
                                         std::chars_format::fixed, 2);
        return std::string(texte, ecrit.ptr);
    }
    return nonFini(valeur);
}

// The number from debut to nombre.fin() in a field at p, largeur at most largeurChamp, with
// largeurChamp + largeurNombre bytes of room: copies of fixed size, of the field's spaces and of
// the number's whole buffer, cost far less than copies of the exact sizes; what they write beyond
// the field is overwritten by the text that follows. Returns the field's end.
inline char* poserNombre(char* p, const char* debut, chiffres& nombre, std::size_t largeur,
                         bool aGauche) {
    const auto n = static_cast<std::size_t>(nombre.fin() - debut);
    const std::size_t manque = n < largeur ? largeur - n : 0;
    if (aGauche) {
        std::memcpy(p, debut, largeurNombre);
        std::memcpy(p + n, espaces, largeurChamp);
    } else {
        std::memcpy(p, espaces, largeurChamp);
        std::memcpy(p + manque, debut, largeurNombre);
    }
    return p + n + manque;
}

// n bytes, from sizeof(Mot) to twice that, copied from s to p in two copies of fixed size that
// overlap.
template <typename Mot> inline void copierEnDeux(char* p, const char* s, std::size_t n) {
    Mot debut{};
    Mot fin{};
    std::memcpy(&debut, s, sizeof debut);
    std::memcpy(&fin, s + n - sizeof fin, sizeof fin);
    std::memcpy(p, &debut, sizeof debut);
    std::memcpy(p + n - sizeof fin, &fin, sizeof fin);
}

// t copied to p: a text of at most 16 bytes, as nearly every word of a sales file is, without a
// call.
inline void copier(char* p, std::string_view t) {
    const std::size_t n = t.size();
    const char* const s = t.data();
    if (n >= 8 && n <= 16) {
        copierEnDeux<std::uint64_t>(p, s, n);
    } else if (n >= 4 && n < 8) {
        copierEnDeux<std::uint32_t>(p, s, n);
    } else if (n > 0 && n < 4) {
        p[0] = s[0];
        p[n / 2] = s[n / 2];
        p[n - 1] = s[n - 1];
    } else if (n > 16) {
        std::memcpy(p, s, n);
    }
}

// t, of that many columns, in a field at p with room for both and largeurChamp bytes more: in a
// field of at most largeurChamp, the padding is a copy of fixed size, and what it writes beyond
// the field is overwritten by the text that follows. Returns the field's end.
inline char* poserTexte(char* p, std::string_view t, std::size_t occupees, std::size_t largeur,
                        bool aGauche) {
    const std::size_t manque = occupees < largeur ? largeur - occupees : 0;
    if (!aGauche) {
        if (largeur <= largeurChamp) {
            std::memcpy(p, espaces, largeurChamp);
        } else {
            std::memset(p, ' ', manque);
        }
        p += manque;
    }
    copier(p, t);
    p += t.size();
    if (aGauche) {
        if (largeur <= largeurChamp) {
            std::memcpy(p, espaces, largeurChamp);
        } else {
            std::memset(p, ' ', manque);
        }
        p += manque;
    }
    return p;
}

// An amount that the cents cannot give in a field at p, with largeurMontant bytes of room.
char* poserMontantLong(char* p, float valeur, std::size_t largeur) {
    const std::string texte = montantLong(valeur);
    return poserTexte(p, texte, texte.size(), largeur, false);
}

// The two writers below take the same calls, so that each part of the layout is said once (the
// templates after them). A field is t in the given width, as many columns as it has characters:
// after the spaces when right justified, before them when left; a label is a text of the
// printout's own, all ASCII, as many columns as bytes; an amount is its value widened to double,
// fixed-point, two decimals, right justified.

// Writes through a pointer into room reserved beforehand for a bounded text (see ligneMaximum
// and totauxMaximum): no test of room, nothing counted, per field.
class enPlace {
public:
    explicit enPlace(char* p) : p(p) {}

    char* fin() const { return p; }

    // Each field inlined where it is called, as the compiler does not always do of itself: its
    // widths are constants there, and a call for each of the day's millions of fields costs more
    // than their characters.
    [[gnu::always_inline]] enPlace& mot(std::string_view t) {
        copier(p, t);
        p += t.size();
        return *this;
    }
    [[gnu::always_inline]] enPlace& champ(std::string_view t, std::size_t largeur, bool aGauche) {
        p = poserTexte(p, t, utf8::colonnes(t), largeur, aGauche);
        return *this;
    }
    [[gnu::always_inline]] enPlace& libelle(std::string_view t, std::size_t largeur,
                                            bool aGauche) {
        p = poserTexte(p, t, t.size(), largeur, aGauche);
        return *this;
    }
    [[gnu::always_inline]] enPlace& entier(std::int64_t valeur, std::size_t largeur = 0,
                                           bool aGauche = false) {
        const bool negatif = valeur < 0;
        const std::uint64_t grandeur =
            negatif ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
        const std::size_t signe = negatif ? 1 : 0;
        // Right justified and no wider than its field, as nearly every number is: the digits go
        // straight to their place, backward from the field's end.
        if (!aGauche && largeur <= largeurChamp && largeur > signe &&
            grandeur < puissancesDeDix[largeur - signe]) {
            std::memcpy(p, espaces, largeurChamp);
            char* const debut = avant(p + largeur, grandeur);
            if (negatif) {
                debut[-1] = '-';
            }
            p += largeur;
            return *this;
        }
        // Left justified, or wider than the field or given none: the digits counted first.
        if (largeur <= largeurChamp && grandeur <= UINT32_MAX) {
            const auto petit = static_cast<std::uint32_t>(grandeur);
            const std::size_t n = signe + nombreDeChiffres(petit);
            const std::size_t manque = n < largeur ? largeur - n : 0;
            char* debut = p;
            if (aGauche) {
                avant(p + n, petit);
                std::memcpy(p + n, espaces, largeurChamp);
            } else {
                std::memcpy(p, espaces, largeurChamp);
                debut += manque;
                avant(debut + n, petit);
            }
            if (negatif) {
                *debut = '-';
            }
            p += n + manque;
            return *this;
        }
        chiffres nombre;
        p = poserNombre(p, chiffresEntier(nombre, valeur), nombre, largeur, aGauche);
        return *this;
    }
    [[gnu::always_inline]] enPlace& montant(float valeur, std::size_t largeur) {
        const double centimes = enCentimes(valeur);
        if (!enCentimesOrdinaires(centimes)) {
            p = poserMontantLong(p, valeur, largeur);
            return *this;
        }
        // Below 10^15, the signed conversion (one instruction) gives the same.
        const auto c = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::fabs(centimes)));
        const bool negatif = std::signbit(valeur);
        const std::size_t signe = negatif ? 1 : 0;
        // As entier: the units, the point and two decimals fit the field.
        if (largeur <= largeurChamp && largeur > 3 + signe &&
            c < puissancesDeDix[largeur - 1 - signe]) {
            std::memcpy(p, espaces, largeurChamp);
            char* const point = p + largeur - 3;
            point[0] = '.';
            char* debut = nullptr;
            if (c <= UINT32_MAX) {
                const auto c32 = static_cast<std::uint32_t>(c);
                std::memcpy(point + 1, &paires[2 * (c32 % 100)], 2);
                debut = avant(point, c32 / 100);
            } else {
                std::memcpy(point + 1, &paires[2 * (c % 100)], 2);
                debut = avant(point, c / 100);
            }
            if (negatif) {
                debut[-1] = '-';
            }
            p += largeur;
            return *this;
        }
        chiffres nombre;
        p = poserNombre(p, chiffresMontant(nombre, centimes, std::signbit(valeur)), nombre, largeur,
                        false);
        return *this;
    }

private:
    char* p;
};

// One record's text, put together a line at a time and handed to the stream's buffer under a
// single sentry, as a standard inserter does: the same characters as the stream's own insertions
// in the classic locale. Where the buffer's put area has room for a line (the report's block
// nearly always has), the text is written there in place and the buffer told at each flush how
// far it went; elsewhere it is put together here and handed over in one piece. Call fin once
// written.
class ecriture {
public:
    explicit ecriture(std::ostream& os)
        : os(os), garde(os), sortie(os.rdbuf()), reussi(static_cast<bool>(garde)) {
        choisirZone();
    }
    ecriture(const ecriture&) = delete;
    ecriture& operator=(const ecriture&) = delete;

    ecriture& mot(std::string_view t) {
        if (t.size() > capacite) {
            vider();
            ecrire(t.data(), t.size());
            choisirZone();
            return *this;
        }
        std::memcpy(place(t.size()), t.data(), t.size());
        taille += t.size();
        return *this;
    }
    ecriture& champ(std::string_view t, std::size_t largeur, bool aGauche) {
        return texte(t, utf8::colonnes(t), largeur, aGauche);
    }
    ecriture& libelle(std::string_view t, std::size_t largeur, bool aGauche) {
        return texte(t, t.size(), largeur, aGauche);
    }
    ecriture& entier(std::int64_t valeur, std::size_t largeur = 0, bool aGauche = false) {
        chiffres nombre;
        return nombreDans(nombre, chiffresEntier(nombre, valeur), largeur, aGauche);
    }
    ecriture& montant(float valeur, std::size_t largeur) {
        const double centimes = enCentimes(valeur);
        if (!enCentimesOrdinaires(centimes)) {
            return libelle(montantLong(valeur), largeur, false);
        }
        chiffres nombre;
        return nombreDans(nombre, chiffresMontant(nombre, centimes, std::signbit(valeur)), largeur,
                          false);
    }

    // What ecrire writes through an enPlace, in room reserved for n bytes (n at most capacite).
    template <typename Ecrire> ecriture& enUnePiece(std::size_t n, Ecrire&& ecrire) {
        enPlace suite(place(n));
        ecrire(suite);
        taille = static_cast<std::size_t>(suite.fin() - zone);
        return *this;
    }

    // An end of line with flush.
    ecriture& finDeLigne() {
        mot("\n");
        return vidage();
    }

    // The flush of a line already ended.
    ecriture& vidage() {
        vider();
        reussi = reussi && sortie->pubsync() != -1;
        // A flush may start the put area again.
        choisirZone();
        return *this;
    }

    // Sets badbit when a write failed, as the stream's own insertions do.
    void fin() {
        vider();
        if (garde && !reussi) {
            os.setstate(std::ios::badbit);
        }
    }

    // A line of the printout and more: a text longer than this goes straight to the stream.
    static constexpr std::size_t capacite = 1024;

private:
    ecriture& texte(std::string_view t, std::size_t occupees, std::size_t largeur, bool aGauche) {
        const std::size_t manque = occupees < largeur ? largeur - occupees : 0;
        if (!aGauche) {
            blancs(manque);
        }
        mot(t);
        if (aGauche) {
            blancs(manque);
        }
        return *this;
    }

    // n spaces at most capacite: the fields' widths are the printout's own, all far below it.
    void blancs(std::size_t n) {
        std::memset(place(n), ' ', n);
        taille += n;
    }

    ecriture& nombreDans(chiffres& nombre, const char* debut, std::size_t largeur, bool aGauche) {
        if (largeur > largeurChamp) {
            const auto n = static_cast<std::size_t>(nombre.fin() - debut);
            return libelle(std::string_view(debut, n), largeur, aGauche);
        }
        char* const p = place(largeurChamp + largeurNombre);
        taille = static_cast<std::size_t>(poserNombre(p, debut, nombre, largeur, aGauche) - zone);
        return *this;
    }

    void ecrire(const char* texte, std::size_t n) {
        const auto longueur = static_cast<std::streamsize>(n);
        reussi = reussi && sortie->sputn(texte, longueur) == longueur;
    }

    // The text so far handed over; the zone is chosen again before more is written.
    void vider() {
        if (zone != tampon) {
            (sortie->*acces::avancer)(static_cast<int>(taille));
        } else {
            ecrire(tampon, taille);
        }
        taille = 0;
    }

    // The put area when it has room for a line and nothing has failed, this object's own buffer
    // otherwise.
    void choisirZone() {
        char* const debut = (sortie->*acces::debutLibre)();
        const auto libre = static_cast<std::size_t>((sortie->*acces::finLibre)() - debut);
        if (reussi && debut != nullptr && libre >= capacite) {
            zone = debut;
            limite = std::min(libre, zoneMaximum);
        } else {
            zone = tampon;
            limite = capacite;
        }
    }

    // Room for n more bytes (n at most capacite), the text so far handed over first if need be.
    char* place(std::size_t n) {
        if (n > limite - taille) {
            vider();
            choisirZone();
        }
        return zone + taille;
    }

    // Pointers to the stream buffer's protected members, formed in a class derived from it,
    // reach the put area of any stream buffer.
    struct acces : std::streambuf {
        static constexpr auto debutLibre = &acces::pptr;
        static constexpr auto finLibre = &acces::epptr;
        static constexpr auto avancer = &acces::pbump;
    };
    // What one move of the put area's position may cover (pbump takes an int).
    static constexpr std::size_t zoneMaximum = std::size_t{1} << 20;

    std::ostream& os;
    const std::ostream::sentry garde;
    std::streambuf* const sortie;
    bool reussi;
    char tampon[capacite];
    // Where the text goes (the put area or tampon), the room there, and the bytes written.
    char* zone = tampon;
    std::size_t limite = capacite;
    std::size_t taille = 0;
};

// The article line, without its end.
template <typename Ecriture> void ligneArticle(Ecriture& e, const article& a) {
    e.mot("    ")
        .entier(a.numero, 8, true)
        .champ(a.description, 14, true)
        .entier(a.quantite)
        .montant(a.prix, 9)
        .mot("$")
        .montant(a.sousTotal, 9)
        .mot("$")
        .libelle(a.selection == 's' ? "oui" : "non", 9, false)
        .entier(tronquer(double{a.tauxRabais} * 100.0), 9)
        .mot("%")
        .montant(a.total, 8)
        .mot("$");
}

// The invoice's first line, with its end.
template <typename Ecriture> void ligneMagasin(Ecriture& e, const facture& f) {
    e.libelle("Magasin chez Bonprix", 70, true).libelle("No : ", 8, false).entier(f.numero).mot("\n");
}

// The second line, with its end.
template <typename Ecriture> void ligneAdresse(Ecriture& e, const facture& f) {
    e.libelle("4120 blv. Berthier", 69, true).champ(f.date, 9, false).mot("\n");
}

// The rest of the invoice's head: the customer and the articles' column titles.
template <typename Ecriture> void teteClient(Ecriture& e, const facture& f) {
    e.mot(teteFixe)
        .entier(f.noClient, 15, true)
        .mot(f.prenom)
        .mot(" ")
        .mot(f.nom)
        .mot(titres)
        .mot(regle);
}

// The invoice's totals and its foot, up to the form feed.
template <typename Ecriture> void totaux(Ecriture& e, const facture& f) {
    e.libelle("sous-total : ", 59, false).montant(f.sousTotal, 15).mot("$\n");
    e.libelle("tps : ", 59, false).montant(f.tps, 15).mot("$\n");
    e.libelle("tvq : ", 59, false).montant(f.tvq, 15).mot("$\n");
    e.libelle("total : ", 59, false).montant(f.total, 15).mot("$\n\n");
    e.mot(" Nb. d'article sur la facture : ")
        .entier(f.nbArticles, 4)
        .mot("   Aujourd'hui, vous avez epargne ")
        .montant(f.epargne, 8)
        .mot("$\n")
        .mot(regle)
        .libelle("Merci d'avoir magasine chez Bonprix\n", 57, false)
        .mot(regle)
        .mot("\f");
}

// The longest description that an article line takes in one piece, and the room that line
// needs: its numbers, its description, the 4 + 9 bytes of its other texts, its four signs and its
// end, and what the last fixed copy may write past it.
constexpr std::size_t descriptionCourte = 64;
constexpr std::size_t ligneMaximum = 3 * largeurNombre + 3 * largeurMontant + descriptionCourte +
                                     4 + 9 + 4 + 1 + largeurChamp + largeurNombre;
// The room the totals need: four lines of 59 + an amount + 2, the line of the count and the
// savings (a blank line, 32 + a number + 34 + an amount + 2), the rule, the thanks (57), the rule
// and the form feed, and what the last fixed copy may write past the text.
constexpr std::size_t totauxMaximum = 4 * (59 + largeurMontant + 2) + 1 + 32 + largeurNombre + 34 +
                                      largeurMontant + 2 + regle.size() + 57 + regle.size() + 1 +
                                      largeurChamp + largeurNombre;
// The longest date and names that the invoice's head takes in one piece, and the room each of
// its three pieces needs, with what a fixed copy may write past the text.
constexpr std::size_t motCourt = 64;
constexpr std::size_t magasinMaximum = 70 + 8 + largeurNombre + 1 + largeurChamp + largeurNombre;
constexpr std::size_t adresseMaximum = 69 + motCourt + 1 + largeurChamp;
constexpr std::size_t clientMaximum = teteFixe.size() + largeurChamp + largeurNombre +
                                      2 * motCourt + 1 + titres.size() + regle.size() +
                                      largeurChamp;
static_assert(ligneMaximum <= ecriture::capacite && totauxMaximum <= ecriture::capacite &&
              magasinMaximum <= ecriture::capacite && adresseMaximum <= ecriture::capacite &&
              clientMaximum <= ecriture::capacite);

// An article line and its end: in one piece unless its description is long.
void imprimerLigne(ecriture& e, const article& a) {
    if (a.description.size() <= descriptionCourte) {
        e.enUnePiece(ligneMaximum, [&a](enPlace& suite) {
             ligneArticle(suite, a);
             suite.mot("\n");
         }).vidage();
    } else {
        ligneArticle(e, a);
        e.finDeLigne();
    }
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
    // The head in three pieces (a flush after each of the first two lines) unless a date or a
    // name is long.
    if (f.date.size() <= motCourt && f.prenom.size() <= motCourt && f.nom.size() <= motCourt) {
        e.enUnePiece(magasinMaximum, [&f](enPlace& suite) { ligneMagasin(suite, f); }).vidage();
        e.enUnePiece(adresseMaximum, [&f](enPlace& suite) { ligneAdresse(suite, f); }).vidage();
        e.enUnePiece(clientMaximum, [&f](enPlace& suite) { teteClient(suite, f); });
    } else {
        ligneMagasin(e, f);
        e.vidage();
        ligneAdresse(e, f);
        e.vidage();
        teteClient(e, f);
    }
    for (const article& a : f.articles) {
        imprimerLigne(e, a);
    }
    e.finDeLigne();
    e.enUnePiece(totauxMaximum, [&f](enPlace& suite) { totaux(suite, f); });
    e.fin();
    return os;
}
