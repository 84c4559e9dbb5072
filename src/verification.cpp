/*
 * Checks one sales file by running the report's own walk, parcourir, over a reader whose stream
 * buffer is swapped for tampon, a buffer that reports byte offsets. Registered as the reader's
 * observer, avant and apres record where each token starts and whether it was read. The
 * apresEnTete, apresClient, apresArticle and apresFacture hooks check each record and queue
 * warnings with noter, keeping only the first failed read in leEchec. After the walk,
 * signalerEchec turns that failure into an error unless it is the normal end. emettre prints the
 * queue sorted by offset, converting offsets to line and column only then, and counts what it
 * prints.
 */
#include "verification.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/lecturesDirectes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

// Longest part of a word quoted in a message.
constexpr std::size_t longueurCitee = 60;

// Quotes at most longueurCitee bytes of mot and adds "..." when the caller says the word was
// already cut or it is longer than that; e.g. a 75-byte word gives its first 60 bytes, then "...",
// inside quotes.
std::string entreGuillemets(std::string_view mot, bool coupe) {
    std::string texte = "\"";
    texte += mot.substr(0, longueurCitee);
    if (coupe || mot.size() > longueurCitee) {
        texte += "...";
    }
    texte += '"';
    return texte;
}

// Lower case of ASCII letters only: the file's bytes are in no known encoding.
std::string minuscules(std::string_view mot) {
    std::string texte(mot);
    for (char& c : texte) {
        // Only A to Z change; every other byte, including those at or above 0x80, is kept as it
        // is.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return texte;
}

// Whether a and b differ by at most one letter added, removed or changed.
bool voisins(std::string_view a, std::string_view b) {
    // Puts the shorter word in a, so a length gap above one is refused at once and the
    // one-insertion case only has to skip a letter of b.
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    // i stops at the first differing byte, or at a.size() when a is a prefix of b; e.g. "mebre"
    // and "membre" stop at 2, and "bre" matches b from 3, so they are neighbours; two equal words
    // also count as neighbours.
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) {
        ++i;
    }
    // After the first difference, the rest must match with one letter changed or skipped in b.
    return a.size() == b.size()
               ? a.substr(std::min(i + 1, a.size())) == b.substr(std::min(i + 1, b.size()))
               : a.substr(i) == b.substr(i + 1);
}

// The date in a sales file's name ("vente" + date + ".txt"), if the name has that form.
std::optional<std::string> dateDuNom(const std::string& nom) {
    // Only the last path component is tested, so a directory name has no effect; e.g.
    // "dir/venteX.txt" gives "X".
    const std::string base = std::filesystem::path(nom).filename().string();
    const std::string_view debut = "vente";
    const std::string_view fin = ".txt";
    // The length test keeps the substr length computed below from underflowing.
    if (base.size() < debut.size() + fin.size() || !base.starts_with(debut) ||
        !base.ends_with(fin)) {
        return std::nullopt;
    }
    return base.substr(debut.size(), base.size() - debut.size() - fin.size());
}

// Maps the record kind (0 header, 1 customer, any other value article) and the field index to the
// field's name as it follows "au lieu"; champ must be below the chosen table's size: 6, 5 or 5.
const char* nomDuChamp(int enregistrement, int champ) {
    static const char* const enTete[] = {
        "du premier mot de l'en-tete",   "du deuxieme mot de l'en-tete",
        "du troisieme mot de l'en-tete", "du quatrieme mot de l'en-tete",
        "du cinquieme mot de l'en-tete", "de la date de l'en-tete (son sixieme mot)"};
    static const char* const client[] = {"du numero du client", "du prenom du client",
                                         "du nom du client", "du statut du client",
                                         "du nombre de lignes d'articles du client"};
    static const char* const article[] = {"du numero de l'article",
                                          "de la description de l'article", "de la quantite",
                                          "du prix", "de la marque de selection"};
    switch (enregistrement) {
    case 0:
        return enTete[champ];
    case 1:
        return client[champ];
    default:
        return article[champ];
    }
}

// Describes what the failed field should have held; the caractere case and any value outside the
// switch both give the selection mark's wording.
const char* description(fichier::temoin::genre g) {
    switch (g) {
    case fichier::temoin::genre::mot:
        return "un mot";
    case fichier::temoin::genre::entier:
        return "un nombre entier";
    case fichier::temoin::genre::nombre:
        return "un prix ecrit avec un point, comme 17.50";
    case fichier::temoin::genre::caractere:
        break;
    }
    return "une marque, s ou n";
}

} // namespace

verification::verification(std::string nom, std::ostream& diagnostics)
    : nom(std::move(nom)), sortie(diagnostics) {}

void verification::verifier() {
    // The reader's own error lines are not wanted: this stream drops them.
    std::ostream muet(nullptr);
    // entree is opened here only to tell an empty file from a missing one, and later reads through
    // tampon; muet has no buffer, so its error lines go nowhere.
    fichier entree(muet);
    // An empty file stays open, a missing one does not; the second opening fails only for a
    // file gone or locked in between.
    const bool ouvert = entree.ouvrir(nom);
    // e.g. an empty file: ouvrir returns false but the stream stays open, so vide is true and the
    // error is placed at 1:1; a missing file gets no position.
    const bool vide = !ouvert && entree.is_open();
    // When the first opening fails, the short-circuit leaves tampon unopened.
    if (!ouvert || !tampon.ouvrir(nom)) {
        ++erreurs;
        sortie << nom
               << (vide ? ":1:1: erreur: fichier vide; aucune facture\n"
                        : ": erreur: fichier absent ou illisible; aucune facture\n");
        // The reader is closed on this early return as at the end of verifier.
        entree.fermer();
        return;
    }
    // The same reader, reading through a buffer that knows where each character is.
    static_cast<std::istream&>(entree).rdbuf(&tampon);
    // Without this registration avant and apres would not run, and no field start would be known.
    entree.observer(this);
    std::string date;
    // parcourir drives all the record hooks below; its result is the count of invoices a report
    // would print.
    factures = parcourir(entree, date);
    // The failure is noted before the last emettre so it is printed in offset order with any
    // warnings still pending.
    signalerEchec();
    emettre();
    entree.fermer();
}

// Skips the whitespace before the next token directly on tampon without consuming the token, so
// courant.debut is the offset of its first byte. A newline among the skipped bytes, or being the
// file's first token, marks it as first of its line; reaching end of text marks it as the end of
// the file.
void verification::avant(fichier&) {
    int c = tampon.sgetc();
    bool finDeLigne = false;
    while (c != std::char_traits<char>::eof() && lecturesDirectes::blanc(c)) {
        finDeLigne = finDeLigne || c == '\n';
        c = tampon.snextc();
    }
    courant.debut = tampon.position();
    courant.aLaLigne = finDeLigne || premier;
    courant.finFichier = c == std::char_traits<char>::eof();
    premier = false;
}

void verification::apres(fichier&, genre attendu, bool lu) {
    // Only the first six field starts are stored, enough for the header's six words; later fields
    // are counted but not kept.
    if (champ < 6) {
        champs[champ] = courant;
    }
    // Only the first failed read is kept, since it is where the reading stopped. ligneArticle + 1
    // is the line being read, because apresArticle counts a line only after it; e.g. failing
    // inside the first article line gives ligne 1.
    if (!lu && !leEchec) {
        leEchec = echec{courant,       attendu,  enCours,          champ,
                        numeroFacture, noClient, ligneArticle + 1, nbLignes};
    }
    ++champ;
}

// Warnings of the record just finished are printed here, so notes are printed record by record
// rather than kept until the end.
void verification::enregistrementSuivant(sorte s) {
    enCours = s;
    champ = 0;
    emettre();
}

void verification::apresEnTete(const std::string& date) {
    // Once a read has failed, the header's field starts may not be those of a complete header, so
    // its checks are skipped.
    if (!leEchec) {
        verifierMiseEnPage(6);
        // Compared only when the file name has the "vente...txt" form; the warning says that the
        // header's date is the one the invoices carry.
        if (const auto dateNom = dateDuNom(nom); dateNom && *dateNom != date) {
            noter(champs[5].debut, false,
                  "date " + entreGuillemets(date, false) +
                      " de l'en-tete differente de celle du nom du fichier (" + *dateNom +
                      "): les factures porteront " + entreGuillemets(date, false));
        }
    }
    enregistrementSuivant(sorte::client);
}

void verification::apresClient(facture& leClient) {
    // Kept for the failure message of an article line, which names the invoice, the customer and
    // the line count.
    numeroFacture = leClient.numero;
    noClient = leClient.noClient;
    nbLignes = leClient.nbLignes;
    ligneArticle = 0;
    verifierMiseEnPage(5);
    // Any other word is a non-member on purpose (regulier, client...); a word one letter or
    // a letter case away from a member status hardly is.
    const std::string statut = minuscules(leClient.statut);
    // e.g. statut "VIP": it differs from "vip" but its lower case equals it, so the warning says
    // lower case; "membr" is one letter off "membre" and gets "tel quel"; "regulier" is near
    // neither and passes silently.
    for (const std::string_view membre : {"vip", "membre"}) {
        if (leClient.statut == membre || !voisins(statut, membre)) {
            continue;
        }
        noter(champs[3].debut, false,
              "statut " + entreGuillemets(leClient.statut, false) + ": seul \"" +
                  std::string(membre) +
                  (statut == membre ? "\", en minuscules," : "\", tel quel,") +
                  " donne le rabais; ce client sera facture comme non-membre, sans rabais");
    }
    // A customer announcing zero or fewer lines is followed directly by the next customer record.
    enregistrementSuivant(nbLignes > 0 ? sorte::article : sorte::client);
}

void verification::apresArticle(facture&, const article& leArticle) {
    // Counted even after a failure, so the next record kind chosen at the end still follows the
    // announced count.
    ++ligneArticle;
    if (!leEchec) {
        verifierMiseEnPage(5);
        if (leArticle.quantite <= 0) {
            noter(champs[2].debut, false, "quantite " + citer(champs[2].debut) + ": zero ou moins");
        }
        if (leArticle.prix < 0) {
            noter(champs[3].debut, false, "prix " + citer(champs[3].debut) + ": negatif");
        }
        // Rounds the price to whole cents and back before comparing; e.g. 17.5 gives 1750 cents
        // and compares equal, while 17.505 rounds to a whole number of cents that differs from it
        // and is warned about.
        const double cents = std::round(double{leArticle.prix} * 100.0);
        if (enSimple(cents / 100.0) != leArticle.prix) {
            noter(champs[3].debut, false,
                  "prix " + citer(champs[3].debut) + ": plus de deux decimales");
        }
        const char marque = leArticle.selection;
        // The price as written is looked up only for a comma mark: finding a word reads the file
        // again up to it.
        bool coupe = false;
        const std::string prix = marque == ',' ? motA(champs[3].debut, coupe) : std::string();
        // prix is empty unless the mark is a comma, so this branch needs a comma inside the
        // written price; e.g. "17,50" says the report reads 17 and suggests "17.50".
        if (const auto virgule = prix.find(','); virgule != std::string::npos) {
            // The comma ended the price and became the mark: say it of the price, as written.
            std::string avecPoint = prix;
            avecPoint[virgule] = '.';
            noter(champs[3].debut, false,
                  "prix " + entreGuillemets(prix, coupe) +
                      " ecrit avec une virgule: le rapport lit " + prix.substr(0, virgule) +
                      " et prend la virgule pour la marque de selection; ecrire " +
                      entreGuillemets(avecPoint, coupe));
        } else if (marque == 'S') {
            noter(champs[4].debut, false,
                  "marque de selection \"S\": seul \"s\", en minuscule, met l'article en "
                  "selection; il sera facture sans le rabais de selection");
        } else if (marque != 's' && marque != 'n') {
            noter(champs[4].debut, false,
                  "marque de selection " + entreGuillemets(std::string_view(&marque, 1), false) +
                      ": ni s ni n; l'article sera facture sans le rabais de selection");
        }
    }
    // After the announced count of lines the next record is a customer.
    enregistrementSuivant(ligneArticle < nbLignes ? sorte::article : sorte::client);
}

void verification::apresFacture(facture&) { enregistrementSuivant(sorte::client); }

// Finds the first of the n field starts that breaks the layout: field 0 must start a line and
// fields 1 to n-1 must not. e.g. a customer whose status sits on the next line stops rupture at 3,
// which is told as spilling over.
void verification::verifierMiseEnPage(int n) {
    int rupture = 0;
    while (rupture < n && champs[rupture].aLaLigne == (rupture == 0)) {
        ++rupture;
    }
    // A record laid out well clears the flag, so a later break is told again.
    if (rupture == n) {
        miseEnPageRompue = false;
        return;
    }
    // Only the first record of a run of broken ones is told.
    if (miseEnPageRompue) {
        return;
    }
    miseEnPageRompue = true;
    static const char* const noms[] = {"l'en-tete", "la fiche du client", "la ligne d'article"};
    // enCours indexes noms, so the enum order enTete, client, article must match the array's.
    const std::string quoi = noms[static_cast<int>(enCours)];
    const jeton& ou = champs[rupture];
    // rupture 0 means an extra or bad token pushed the record's start off a line start; any other
    // value means a field that should sit on this line began a new one.
    noter(ou.debut, false,
          rupture == 0 ? quoi + " commence au milieu d'une ligne, a " + citer(ou.debut) +
                             ": un champ en trop ou mal ecrit avant lui decale la lecture"
                       : quoi + " deborde sur la ligne suivante, a " + citer(ou.debut) +
                             ": un champ manque avant lui, ou la ligne est coupee");
}

void verification::signalerEchec() {
    if (!leEchec) {
        return;
    }
    const echec& e = *leEchec;
    // The normal end: no customer record after the last one.
    if (e.dans == sorte::client && e.champ == 0 && e.ou.finFichier) {
        return;
    }
    enCours = e.dans;
    // At end of file the failed field never started, so only the fields before it are checked;
    // otherwise the failing token is checked too, e.g. a failure at field 2 checks fields 0 to 2.
    verifierMiseEnPage(e.ou.finFichier ? e.champ : e.champ + 1);
    std::string message = e.ou.finFichier ? "fin du fichier" : citer(e.ou.debut);
    message += " au lieu ";
    message += nomDuChamp(static_cast<int>(e.dans), e.champ);
    message += " (";
    message += description(e.attendu);
    message += "); ";
    switch (e.dans) {
    case sorte::enTete:
        message += "aucun client ne sera facture";
        break;
    case sorte::client:
        message += "ce client et les suivants ne seront pas factures";
        break;
    case sorte::article:
        message += "la facture " + std::to_string(e.facture) + " s'arrete la (ligne d'article " +
                   std::to_string(e.ligne) + " sur " + std::to_string(e.lignes) + " du client " +
                   std::to_string(e.client) + ") et les clients suivants ne seront pas factures";
        break;
    }
    // The only call to noter marked as an error.
    noter(e.ou.debut, true, std::move(message));
}

void verification::noter(std::uint64_t position, bool erreur, std::string message) {
    enAttente.push_back({position, erreur, std::move(message)});
}

void verification::emettre() {
    if (enAttente.empty()) {
        return;
    }
    // stable_sort keeps notes at the same offset in the order they were noted.
    std::stable_sort(
        enAttente.begin(), enAttente.end(),
        [](const diagnostic& a, const diagnostic& b) { return a.position < b.position; });
    for (const diagnostic& d : enAttente) {
        // The first call opens lieux; a file with no notes never gets here, so it is read only
        // once.
        const auto [ligne, colonne] = lieuxDuFichier().situer(d.position);
        sortie << nom << ':' << ligne << ':' << colonne << ": "
               << (d.erreur ? "erreur: " : "attention: ") << d.message << '\n';
        // Counts follow printing, so each count matches the lines written on sortie.
        ++(d.erreur ? erreurs : avertissements);
    }
    enAttente.clear();
}

// Reads the word back from the file at its offset, cut to longueurCitee bytes.
std::string verification::motA(std::uint64_t position, bool& coupe) {
    return lieuxDuFichier().motA(position, longueurCitee, coupe);
}

localisation& verification::lieuxDuFichier() {
    if (!lieux) {
        lieux.emplace(nom);
    }
    return *lieux;
}

std::string verification::citer(std::uint64_t position) {
    bool coupe = false;
    const std::string mot = motA(position, coupe);
    return entreGuillemets(mot, coupe);
}
