#include "verification/verification.h"

#include "commun/calcul.h"
#include "commun/utf8.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "fichiersDuJour.h"
#include "verification/tamponFichier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

// Longest part of a word quoted in a message.
constexpr std::size_t longueurCitee = 60;
// Longest description that the invoice prints apart from the quantity.
constexpr std::size_t descriptionMaximale = 13;

// Control bytes written as \xNN: a diagnostic never moves the cursor nor ends its line early.
std::string lisible(std::string_view mot) {
    std::string texte;
    for (const char c : mot) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(u));
            texte += code;
        } else {
            texte += c;
        }
    }
    return texte;
}

// A long word is cut between characters: never before a UTF-8 continuation byte.
std::string entreGuillemets(std::string_view mot, bool coupe) {
    std::size_t n = mot.size();
    if (n > longueurCitee) {
        n = longueurCitee;
        while (n > longueurCitee - 3 && (static_cast<unsigned char>(mot[n]) & 0xC0) == 0x80) {
            --n;
        }
        coupe = true;
    }
    // Appended in turn: GCC 12 warns wrongly (-Wrestrict) on "\"" + a string built in place.
    std::string texte = "\"";
    texte += lisible(mot.substr(0, n));
    texte += coupe ? "...\"" : "\"";
    return texte;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// An optional sign, then digits only.
bool estEntier(std::string_view mot) {
    if (!mot.empty() && (mot[0] == '-' || mot[0] == '+')) {
        mot.remove_prefix(1);
    }
    return !mot.empty() && std::all_of(mot.begin(), mot.end(), chiffre);
}

// An optional sign, digits and at most one point.
bool estPrix(std::string_view mot) {
    if (!mot.empty() && (mot[0] == '-' || mot[0] == '+')) {
        mot.remove_prefix(1);
    }
    const auto points = std::count(mot.begin(), mot.end(), '.');
    return points <= 1 && mot.size() > static_cast<std::size_t>(points) &&
           std::all_of(mot.begin(), mot.end(), [](char c) { return chiffre(c) || c == '.'; });
}

bool formeDeClient(const std::vector<std::string>& mots, std::size_t nombre) {
    return nombre == 5 && estEntier(mots[0]) && !estEntier(mots[2]) && estEntier(mots[4]);
}

bool formeDArticle(const std::vector<std::string>& mots, std::size_t nombre) {
    return nombre == 5 && estEntier(mots[0]) && estEntier(mots[2]) && estPrix(mots[3]) &&
           mots[4].size() == 1;
}

// Lower case of ASCII letters only: the file's bytes are in no known encoding.
std::string minuscules(std::string_view mot) {
    std::string texte(mot);
    for (char& c : texte) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return texte;
}

// Whether a and b differ by at most one letter added, removed or changed.
bool voisins(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) {
        ++i;
    }
    // After the first difference, the rest must match with one letter changed or skipped in b.
    return a.size() == b.size()
               ? a.substr(std::min(i + 1, a.size())) == b.substr(std::min(i + 1, b.size()))
               : a.substr(i) == b.substr(i + 1);
}

// UTF-16 text: a byte order mark, or a NUL byte in most pairs, always on the same side.
bool enUtf16(std::string_view debut) {
    if (debut.starts_with("\xFF\xFE") || debut.starts_with("\xFE\xFF")) {
        return true;
    }
    const std::size_t paires = debut.size() / 2;
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < paires * 2; ++i) {
        nuls[i % 2] += debut[i] == '\0' ? 1 : 0;
    }
    return paires > 0 && std::max(nuls[0], nuls[1]) * 4 >= paires * 3;
}

using sorte = parcours::sorte;

const char* nomDuChamp(sorte enregistrement, int champ) {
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
    case sorte::enTete:
        return enTete[champ];
    case sorte::client:
        return client[champ];
    case sorte::article:
        break;
    }
    return article[champ];
}

// The field's name as the subject of a message.
std::string sujet(sorte enregistrement, int champ) {
    std::string nom = nomDuChamp(enregistrement, champ);
    return nom.starts_with("du ") ? nom.substr(3) : nom.substr(6);
}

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

std::string lignesDArticles(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " ligne d'article" : " lignes d'articles");
}

std::string suivent(std::int64_t n) {
    return n == 0 ? "aucune ne suit" : std::to_string(n) + (n == 1 ? " suit" : " suivent");
}

// What is wrong with a word that the reader took only the start of.
std::string decrireCoupure(sorte dans, int indice, const champ& ou) {
    const std::string mot = entreGuillemets(ou.mot, ou.motCoupe);
    std::string texte = sujet(dans, indice) + " " + mot;
    const std::string_view brut = ou.mot;
    if (dans == sorte::article && indice == 3) {
        if (const auto virgule = brut.find(','); virgule != std::string_view::npos) {
            std::string avecPoint(brut);
            avecPoint[virgule] = '.';
            return texte + " ecrit avec une virgule: le rapport lit " +
                   lisible(brut.substr(0, virgule)) +
                   " et prend la virgule pour la marque de selection; ecrire " +
                   entreGuillemets(avecPoint, ou.motCoupe);
        }
        texte += ": ";
        std::string chiffres;
        std::copy_if(brut.begin(), brut.end(), std::back_inserter(chiffres),
                     [](char c) { return chiffre(c) || c == '.' || c == '-'; });
        return texte + "un prix s'ecrit en chiffres avec un point, sans signe ni espace; ecrire " +
               entreGuillemets(chiffres, ou.motCoupe);
    }
    texte += ": ";
    if (dans == sorte::article && indice == 4) {
        texte += "une seule lettre, s ou n";
        if (!brut.empty() && (chiffre(brut[0]) || brut[0] == '.')) {
            texte += " (une espace coupe-t-elle le prix?)";
        }
        return texte;
    }
    // An integer field.
    const bool lettreO = std::all_of(brut.begin(), brut.end(), [](char c) {
        return chiffre(c) || c == 'O' || c == 'o' || c == '-' || c == '+';
    });
    if (lettreO) {
        std::string avecZeros(brut);
        std::replace(avecZeros.begin(), avecZeros.end(), 'O', '0');
        std::replace(avecZeros.begin(), avecZeros.end(), 'o', '0');
        return texte + "une lettre O au lieu d'un zero; ecrire " +
               entreGuillemets(avecZeros, ou.motCoupe);
    }
    if (brut.find_first_of(".,") != std::string_view::npos) {
        return texte + "un nombre entier s'ecrit sans decimales";
    }
    return texte + "pas un nombre entier; le rapport n'en lit que le debut";
}

} // namespace

verification::verification(std::string nom, std::ostream& diagnostics)
    : nom(std::move(nom)), sortie(diagnostics) {}

void verification::verifier() {
    // The reader's own error lines are not wanted: this stream drops them.
    std::ostream muetFlux(nullptr);
    // Declared first: the reader reads through it to its end.
    tamponFichier tampon;
    fichier entree(muetFlux);
    // An empty file stays open, a missing one does not; the second opening fails only for a
    // file gone or locked in between.
    const bool ouvert = entree.ouvrir(nom);
    const bool vide = !ouvert && entree.is_open();
    if (!ouvert || !tampon.ouvrir(nom)) {
        ++erreurs;
        sortie << nom
               << (vide ? ":1:1: erreur: fichier vide; aucune facture\n"
                        : ": erreur: fichier absent ou illisible; aucune facture\n");
        return;
    }
    if (enUtf16(tampon.devant(512))) {
        ++erreurs;
        sortie << nom
               << ":1:1: erreur: fichier en UTF-16 (un octet nul sur deux), que le rapport ne "
                  "sait pas lire; l'enregistrer en texte ANSI ou UTF-8 et le verifier de "
                  "nouveau\n";
        // The invoices are still counted; what the reading finds in such a file means nothing.
        muet = true;
    }
    // The same reader, reading through a buffer that knows where each character is.
    static_cast<std::istream&>(entree).rdbuf(&tampon);
    reperer(&tampon);
    factures = parcourir(entree);
    reperer(nullptr);
    emettre();
}

template <typename F> decltype(auto) verification::selon(sorte s, F&& f) const {
    switch (s) {
    case sorte::enTete:
        return f(lieuxEnTete());
    case sorte::client:
        return f(lieuxClient());
    case sorte::article:
        break;
    }
    return f(lieuxArticle());
}

template <typename R> bool verification::noterCoupure(const R& enregistrement, sorte s, int n) {
    for (int i = 0; i < n; ++i) {
        const champ& c = champDe(enregistrement, i);
        // A field that starts a line after the record's first one is out of place, which the
        // layout tells: it is not the word's fault.
        if (c.lu && !c.entier && !(c.debutLigne && i > 0)) {
            if (!laCoupure) {
                laCoupure = coupure{c, s, i};
            }
            return true;
        }
    }
    return false;
}

template <typename R> bool verification::examiner(const R& enregistrement, sorte s, int n) {
    if (noterCoupure(enregistrement, s, n)) {
        return false;
    }
    const bool enPlace = verifierMiseEnPage(enregistrement, s, n);
    if (laCoupure && enPlace) {
        // The reading found its feet again after the cut word: it stopped nothing.
        noter(laCoupure->ou, false,
              decrireCoupure(laCoupure->dans, laCoupure->indice, laCoupure->ou) +
                  "; la suite du mot est lue comme le champ suivant");
        laCoupure.reset();
    }
    return !laCoupure;
}

template <typename R>
bool verification::verifierMiseEnPage(const R& enregistrement, sorte s, int n) {
    int rupture = 0;
    while (rupture < n && champDe(enregistrement, rupture).debutLigne == (rupture == 0)) {
        ++rupture;
    }
    if (rupture == n) {
        miseEnPageRompue = false;
        return true;
    }
    // After a cut word the records are off: the cut tells it.
    if (miseEnPageRompue || laCoupure) {
        return false;
    }
    miseEnPageRompue = true;
    static const char* const noms[] = {"l'en-tete", "la fiche du client", "la ligne d'article"};
    const std::string quoi = noms[static_cast<int>(s)];
    const champ& ou = champDe(enregistrement, rupture);
    const std::string mot = entreGuillemets(ou.mot, ou.motCoupe);
    if (rupture == 0) {
        noter(ou, false,
              quoi + " commence au milieu d'une ligne, a " + mot +
                  ": un champ en trop ou mal ecrit avant lui decale la lecture");
        return false;
    }
    // The field is missing on the line that ends too soon: told at its end.
    const champ& avant = champDe(enregistrement, rupture - 1);
    noterApres(avant, false,
               quoi + " deborde sur la ligne suivante, a " + mot +
                   ": un champ manque avant lui, ou la ligne est coupee");
    return false;
}

bool verification::enTeteAbsente() {
    const enTete& e = lieuxEnTete();
    for (int i = 0; i < 5; ++i) {
        if (!e.mots[i].lu || e.mots[i].debutLigne != (i == 0)) {
            return false;
        }
    }
    if (!e.mots[5].debutLigne && !e.mots[5].finFichier) {
        return false;
    }
    std::vector<std::string> mots;
    for (int i = 0; i < 5; ++i) {
        mots.push_back(e.mots[i].mot);
    }
    return formeDeClient(mots, 5);
}

void verification::signalerEnTeteManquante() {
    enTeteManquante = true;
    noter(lieuxEnTete().mots[0], true,
          "la ligne d'en-tete manque: la premiere ligne est la fiche d'un client; le rapport la "
          "prend pour l'en-tete et ne facture aucun client; ecrire d'abord la ligne d'en-tete, "
          "six mots dont le dernier est la date");
    emettre();
    // What follows is read out of place: the missing header says it all.
    muet = true;
}

void verification::apresEnTete(const std::string& date) {
    const enTete& e = lieuxEnTete();
    if (!e.mots[5].lu) {
        return;
    }
    if (enTeteAbsente()) {
        signalerEnTeteManquante();
        return;
    }
    if (examiner(e, sorte::enTete, 6)) {
        if (const auto dateNom = dateDuNomDeVentes(nom); dateNom && *dateNom != date) {
            noter(e.mots[5], false,
                  "date " + entreGuillemets(date, false) +
                      " de l'en-tete differente de celle du nom du fichier (" + lisible(*dateNom) +
                      "): les factures porteront " + entreGuillemets(date, false));
        }
    }
    emettre();
}

void verification::apresClient(facture& leClient) {
    client = lieuxClient();
    numeroFacture = leClient.numero;
    noClient = leClient.noClient;
    nbLignes = leClient.nbLignes;
    ligneEnCours = 0;
    if (!examiner(client, sorte::client, 5)) {
        return;
    }
    // Any other word is a non-member on purpose (regulier, client...); a word one letter or
    // a letter case away from a member status hardly is.
    const std::string statut = minuscules(leClient.statut);
    for (const std::string_view membre : {"vip", "membre"}) {
        if (leClient.statut == membre || !voisins(statut, membre)) {
            continue;
        }
        noter(client.statut, false,
              "statut " + entreGuillemets(client.statut.mot, client.statut.motCoupe) + ": seul \"" +
                  std::string(membre) +
                  (statut == membre ? "\", en minuscules," : "\", tel quel,") +
                  " donne le rabais; ce client sera facture comme non-membre, sans rabais");
    }
    if (nbLignes < 0) {
        noter(client.nbLignes, false,
              "nombre de lignes d'articles " +
                  entreGuillemets(client.nbLignes.mot, client.nbLignes.motCoupe) +
                  " negatif: ce client sera facture sans article");
    }
    emettre();
}

void verification::apresArticle(facture&, const article& leArticle) {
    ++ligneEnCours;
    const ligneArticle& l = lieuxArticle();
    if (!l.selection.lu || !examiner(l, sorte::article, 5)) {
        return;
    }
    const auto citer = [](const champ& c) { return entreGuillemets(c.mot, c.motCoupe); };
    if (leArticle.quantite <= 0) {
        noter(l.quantite, false, "quantite " + citer(l.quantite) + ": zero ou moins");
    }
    if (leArticle.prix < 0) {
        noter(l.prix, false, "prix " + citer(l.prix) + ": negatif");
    }
    const double cents = std::round(double{leArticle.prix} * 100.0);
    if (enSimple(cents / 100.0) != leArticle.prix) {
        noter(l.prix, false, "prix " + citer(l.prix) + ": plus de deux decimales");
    }
    if (const std::size_t n =
            l.description.motCoupe ? l.description.mot.size() : utf8::colonnes(l.description.mot);
        n > descriptionMaximale) {
        noter(l.description, false,
              "description " + citer(l.description) + " de " +
                  (l.description.motCoupe ? "plus de " + std::to_string(n) : std::to_string(n)) +
                  " caracteres: sur la facture elle touche la quantite; " +
                  std::to_string(descriptionMaximale) + " caracteres au plus");
    }
    const char marque = leArticle.selection;
    if (marque == 'S') {
        noter(l.selection, false,
              "marque de selection \"S\": seul \"s\", en minuscule, met l'article en "
              "selection; il sera facture sans le rabais de selection");
    } else if (marque != 's' && marque != 'n') {
        noter(l.selection, false,
              "marque de selection " + entreGuillemets(std::string_view(&marque, 1), false) +
                  ": ni s ni n; l'article sera facture sans le rabais de selection");
    }
    emettre();
}

// Whatever a record left untold goes out before the next customer, so that an error told at the
// stop is the last line.
void verification::apresFacture(facture&) { emettre(); }

std::string verification::consequence(sorte dans, const champ& ou, const champ* message) const {
    // Told at another word than the one where the reading stopped.
    const bool ailleurs = message != nullptr;
    const std::string lieu =
        ou.finFichier ? "a la fin du fichier" : "ligne " + std::to_string(ou.ligne);
    std::string texte =
        ailleurs && (ou.finFichier || ou.ligne != message->ligne) ? lieu + ", " : "";
    switch (dans) {
    case sorte::enTete:
        return "aucun client ne sera facture";
    case sorte::client:
        return ailleurs ? "la lecture s'arrete " + lieu +
                              " et les clients suivants ne seront pas factures"
                        : "ce client et les suivants ne seront pas factures";
    case sorte::article:
        break;
    }
    return texte + "la facture " + std::to_string(numeroFacture) +
           " s'arrete la (ligne d'article " + std::to_string(ligneEnCours) + " sur " +
           std::to_string(nbLignes) + " du client " + std::to_string(noClient) +
           ") et les clients suivants ne seront pas factures";
}

bool verification::signalerCompte(sorte dans, int indice) {
    std::vector<std::string> mots;
    std::size_t nombre = 0;
    const auto lireLigne = [&](const champ& premier) {
        lignes().allerA(premier.octet - (premier.colonne - 1));
        return lignes().ligneSuivante(mots, nombre);
    };
    if (dans == sorte::article) {
        const ligneArticle& l = lieuxArticle();
        std::string puis;
        if (indice == 0 && l.numero.finFichier) {
            puis = "puis le fichier finit";
        } else if (l.numero.debutLigne && lireLigne(l.numero) && formeDeClient(mots, nombre)) {
            puis = "puis ligne " + std::to_string(l.numero.ligne) + " la fiche d'un client";
        } else {
            return false;
        }
        const std::int64_t lues = ligneEnCours - 1;
        noter(client.nbLignes, true,
              "le client " + std::to_string(noClient) + " annonce " + lignesDArticles(nbLignes) +
                  " et " + suivent(lues) + ", " + puis +
                  "; corriger ce nombre ou ajouter la ligne d'article qui manque; la facture " +
                  std::to_string(numeroFacture) +
                  " s'arrete la et les clients suivants ne seront pas factures");
        return true;
    }
    if (dans != sorte::client || numeroFacture == 0) {
        return false;
    }
    const ficheClient& c = lieuxClient();
    if (!c.noClient.debutLigne || !lireLigne(c.noClient) || !formeDArticle(mots, nombre)) {
        return false;
    }
    std::int64_t enPlus = 1;
    while (lignes().ligneSuivante(mots, nombre)) {
        if (nombre == 0) {
            continue;
        }
        if (!formeDArticle(mots, nombre)) {
            break;
        }
        ++enPlus;
    }
    const std::string ligne = std::to_string(c.noClient.ligne);
    noter(client.nbLignes, true,
          "le client " + std::to_string(noClient) + " annonce " + lignesDArticles(nbLignes) +
              " et " + suivent(std::max(nbLignes, 0) + enPlus) + ": ligne " + ligne +
              ", une ligne d'article la ou la fiche d'un client etait attendue; corriger ce "
              "nombre ou ajouter la fiche du client qui manque; les clients a partir de la "
              "ligne " +
              ligne + " ne seront pas factures");
    return true;
}

void verification::apresArret(sorte dans, int indice, fichier::temoin::genre attendu) {
    emettre();
    const champ& ou =
        selon(dans, [&](const auto& r) -> const champ& { return champDe(r, indice); });
    if (enTeteManquante) {
        return;
    }
    // The normal end: no customer record after the last one.
    if (dans == sorte::client && indice == 0 && ou.finFichier) {
        if (laCoupure) {
            noter(laCoupure->ou, false,
                  decrireCoupure(laCoupure->dans, laCoupure->indice, laCoupure->ou));
        }
        emettre();
        return;
    }
    if (dans == sorte::enTete && enTeteAbsente()) {
        signalerEnTeteManquante();
        return;
    }
    // A word cut in the record that failed comes before the failure.
    selon(dans, [&](const auto& r) { noterCoupure(r, dans, indice); });
    if (laCoupure) {
        noter(laCoupure->ou, true,
              decrireCoupure(laCoupure->dans, laCoupure->indice, laCoupure->ou) + "; " +
                  consequence(dans, ou, &laCoupure->ou));
        emettre();
        return;
    }
    if (signalerCompte(dans, indice)) {
        emettre();
        return;
    }
    // The record as far as it was read, its layout first: a field missing before the one that
    // failed shows there.
    const int lus = ou.finFichier ? indice : indice + 1;
    selon(dans, [&](const auto& r) { verifierMiseEnPage(r, dans, lus); });
    if (ou.finFichier && indice > 0) {
        // The field is missing at the end of the last line, after the field before it.
        const champ& avant =
            selon(dans, [&](const auto& r) -> const champ& { return champDe(r, indice - 1); });
        noterApres(avant, true,
                   std::string("fin du fichier au lieu ") + nomDuChamp(dans, indice) + " (" +
                       description(attendu) + "); " + consequence(dans, ou, nullptr));
    } else if (attendu == fichier::temoin::genre::entier && estEntier(ou.mot)) {
        const bool negatif = ou.mot[0] == '-';
        noter(ou, true,
              sujet(dans, indice) + " " + entreGuillemets(ou.mot, ou.motCoupe) +
                  (negatif ? ": trop petit (le plus petit est -2147483648); "
                           : ": trop grand (le plus grand est 2147483647); ") +
                  consequence(dans, ou, nullptr));
    } else {
        noter(
            ou, true,
            (ou.finFichier ? std::string("fin du fichier") : entreGuillemets(ou.mot, ou.motCoupe)) +
                " au lieu " + nomDuChamp(dans, indice) + " (" + description(attendu) + "); " +
                consequence(dans, ou, nullptr));
    }
    emettre();
}

void verification::noter(const champ& ou, bool erreur, std::string message) {
    noter(ou.octet, ou.ligne, ou.colonne, erreur, std::move(message));
}

void verification::noterApres(const champ& ou, bool erreur, std::string message) {
    const std::uint64_t longueur = ou.mot.size();
    noter(ou.octet + longueur, ou.ligne, ou.colonne + longueur, erreur, std::move(message));
}

void verification::noter(std::uint64_t octet, std::uint64_t ligne, std::uint64_t colonne,
                         bool erreur, std::string message) {
    if (!muet) {
        enAttente.push_back({octet, ligne, colonne, erreur, std::move(message)});
    }
}

void verification::emettre() {
    std::stable_sort(enAttente.begin(), enAttente.end(),
                     [](const diagnostic& a, const diagnostic& b) { return a.octet < b.octet; });
    for (const diagnostic& d : enAttente) {
        sortie << nom << ':' << d.ligne << ':' << d.colonne << ": "
               << (d.erreur ? "erreur: " : "attention: ") << d.message << '\n';
        ++(d.erreur ? erreurs : avertissements);
    }
    enAttente.clear();
}

localisation& verification::lignes() {
    if (!lesLignes) {
        lesLignes.emplace(nom);
    }
    return *lesLignes;
}
