#include "verification/verification.h"

#include "commun/calcul.h"
#include "commun/utf8.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "fichiersDuJour.h"
#include "lecture/tamponFichier.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>
#include <utility>

using namespace redaction;

namespace {

// The printout's description column: a longer description touches the quantity.
constexpr std::size_t descriptionMaximale = 13;

// The longest word one letter away from a member status.
constexpr std::size_t statutVoisinMaximum = std::string_view("membre").size() + 1;

using lecturesDirectes::chiffre;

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

// Whether a word could be read as a field of that kind.
bool convient(const std::string& mot, disposition::genre g) {
    switch (g) {
    case disposition::genre::entier:
        return estEntier(mot);
    case disposition::genre::nombre:
        return estPrix(mot);
    case disposition::genre::caractere:
        return mot.size() == 1;
    case disposition::genre::mot:
        break;
    }
    return true;
}

// The words of a line that look like a record of that kind, one word a field.
bool formeDe(disposition::sorte s, const std::vector<std::string>& mots, std::size_t nombre) {
    if (nombre != static_cast<std::size_t>(disposition::nombreDeChamps(s))) {
        return false;
    }
    for (std::size_t i = 0; i < nombre; ++i) {
        if (!convient(mots[i], disposition::genreDuChamp(s, static_cast<int>(i)))) {
            return false;
        }
    }
    return true;
}

// A customer record, with a name that is not a number: what a header read in its place shows.
bool formeDeClient(const std::vector<std::string>& mots, std::size_t nombre) {
    return formeDe(disposition::sorte::client, mots, nombre) && !estEntier(mots[champNom]);
}

bool formeDArticle(const std::vector<std::string>& mots, std::size_t nombre) {
    return formeDe(disposition::sorte::article, mots, nombre);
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

} // namespace

verification::verification(std::string nom, std::ostream& diagnostics)
    : nom(std::move(nom)), sortie(diagnostics) {}

void verification::verifier() {
    // The reader's own error lines are not wanted: this stream drops them.
    std::ostream muetFlux(nullptr);
    fichier entree(muetFlux);
    if (commencer(entree)) {
        terminer(parcourir(entree, *this));
    }
}

bool verification::commencer(fichier& entree) {
    // An empty file stays open, a missing one does not.
    if (!entree.ouvrirAvecPositions(nom)) {
        ++erreurs;
        if (entree.positions() != nullptr) {
            sortie << nom << ":1:1: erreur: " << fichierVide() << "\n";
        } else {
            sortie << nom << ": erreur: " << fichierAbsent() << "\n";
        }
        return false;
    }
    tamponFichier& tampon = *entree.positions();
    if (enUtf16(tampon.devant(512))) {
        ++erreurs;
        sortie << nom << ":1:1: erreur: " << fichierUtf16() << "\n";
        // The invoices are still counted; what the reading finds in such a file means nothing.
        muet = true;
    }
    lieux.emplace(tampon);
    lignes.emplace(tampon);
    return true;
}

void verification::terminer(std::int32_t facturesLues) {
    lieux->terminer();
    factures = facturesLues;
    apresArret(lieux->ouArret());
    emettre();
}

bool verification::noterCoupure(const fiche& r, sorte s, int n) {
    if (r.sansCoupure(n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const champ& c = r[static_cast<std::size_t>(i)];
        // A field that starts a line after the record's first one is out of place, which the
        // layout tells: it is not the word's fault.
        if (c.lu && !c.entier && !(c.debutLigne && i > 0)) {
            if (!laCoupure) {
                laCoupure = coupure{c, s, i, std::nullopt};
                // A mark that begins with a digit or a point ends a price cut by a space: the
                // clerk must mend the price.
                const champ& prix = r[champPrix];
                if (s == sorte::article && i == champSelection && !c.mot().empty() &&
                    (chiffre(c.mot()[0]) || c.mot()[0] == '.') && prix.lu && prix.entier &&
                    !c.debutLigne) {
                    laCoupure->prix = prix;
                }
            }
            return true;
        }
    }
    return false;
}

std::string& verification::noterCoupure(const coupure& c, bool erreur) {
    std::string& texte = noter(c.lieu(), erreur);
    redaction::coupure(texte, c.dans, c.indice, c.ou, c.prix ? &*c.prix : nullptr);
    return texte;
}

bool verification::examinerEnDetail(const fiche& r, sorte s, int n) {
    if (noterCoupure(r, s, n)) {
        return false;
    }
    const bool enPlace = verifierMiseEnPage(r, s, n);
    if (laCoupure && enPlace) {
        // The reading found its feet again after the cut word: it stopped nothing.
        noterCoupure(*laCoupure, false) += coupureSansArret();
        laCoupure.reset();
    }
    return !laCoupure;
}

bool verification::verifierMiseEnPage(const fiche& r, sorte s, int n) {
    if (r.enPlace(n)) {
        miseEnPageRompue = false;
        return true;
    }
    const int rupture = r.rupture(n);
    // After a cut word the records are off: the cut tells it.
    if (miseEnPageRompue || laCoupure) {
        return false;
    }
    miseEnPageRompue = true;
    const champ& ou = r[static_cast<std::size_t>(rupture)];
    if (rupture == 0) {
        commenceAuMilieu(noter(ou, false), s, ou);
        return false;
    }
    // The field is missing on the line that ends too soon: told at its end.
    deborde(noterApres(r[static_cast<std::size_t>(rupture - 1)], false), s, ou);
    return false;
}

bool verification::enTeteAbsente() {
    const fiche& e = enregistrement(sorte::enTete);
    const int champs = disposition::nombreDeChamps(sorte::client);
    for (int i = 0; i < champs; ++i) {
        if (!e[static_cast<std::size_t>(i)].lu ||
            e[static_cast<std::size_t>(i)].debutLigne != (i == 0)) {
            return false;
        }
    }
    const champ& suivant = e[static_cast<std::size_t>(champs)];
    if (!suivant.debutLigne && !suivant.finFichier) {
        return false;
    }
    std::vector<std::string> mots;
    for (int i = 0; i < champs; ++i) {
        mots.emplace_back(e[static_cast<std::size_t>(i)].mot());
    }
    return formeDeClient(mots, mots.size());
}

void verification::signalerEnTeteManquante() {
    enTeteManquante = true;
    noter(enregistrement(sorte::enTete)[0], true) += redaction::enTeteManquante();
    emettre();
    // What follows is read out of place: the missing header says it all.
    muet = true;
}

void verification::apresEnTete(const std::string& date) {
    const fiche& e = enregistrement(sorte::enTete);
    const champ& dateLue = e[disposition::motsEnTete - 1];
    if (!dateLue.lu) {
        return;
    }
    if (enTeteAbsente()) {
        signalerEnTeteManquante();
        return;
    }
    if (examiner(e, sorte::enTete, disposition::motsEnTete)) {
        if (const auto dateNom = dateDuNomDeVentes(nom); dateNom && *dateNom != date) {
            dateDifferente(noter(dateLue, false), date, *dateNom);
        }
    }
    emettre();
}

void verification::apresClient(const facture& leClient) {
    const fiche& client = enregistrement(sorte::client);
    compte = client[champNbLignes];
    enCours = {leClient.numero, leClient.noClient, leClient.nbLignes, 0};
    if (!examiner(client, sorte::client, disposition::nombreDeChamps(sorte::client))) {
        return;
    }
    // Any other word is a non-member on purpose (regulier, client...); a word one letter or
    // a letter case away from a member status hardly is. A member status as it stands is not,
    // nor is a longer word, and a copy of one this short stays in the string's own room: no
    // allocation a customer.
    const std::string& statut = leClient.statut;
    if (statut.size() <= statutVoisinMaximum && statut != "vip" && statut != "membre") {
        // Lower case of ASCII letters only: the file's bytes are in no known encoding.
        std::string minuscules = statut;
        for (char& c : minuscules) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        for (const std::string_view membre : {"vip", "membre"}) {
            if (!voisins(minuscules, membre)) {
                continue;
            }
            statutVoisin(noter(client[champStatut], false), client[champStatut], membre,
                         minuscules == membre);
        }
    }
    if (leClient.nbLignes < 0) {
        nombreDeLignesNegatif(noter(client[champNbLignes], false), client[champNbLignes]);
    }
    emettre();
}

void verification::apresArticle(const facture&, const article& leArticle) {
    ++enCours.ligne;
    const fiche& l = enregistrement(sorte::article);
    if (!l.lu(champSelection) ||
        !examiner(l, sorte::article, disposition::nombreDeChamps(sorte::article))) {
        return;
    }
    if (leArticle.quantite <= 0) {
        quantiteNulle(noter(l[champQuantite], false), l[champQuantite], leArticle.quantite < 0);
    }
    if (leArticle.prix < 0) {
        prixNegatif(noter(l[champPrix], false), l[champPrix]);
    }
    // The printout's cents and the clerk's rounding (half away from zero) differ only on a price
    // that falls halfway between two cents, which neither gives back: either tells whether the
    // price has more than two decimals, and the printout's costs a fraction of std::round.
    if (enSimple(enCentimes(leArticle.prix) / 100.0) != leArticle.prix) {
        prixTropPrecis(noter(l[champPrix], false), l[champPrix],
                       std::round(double{leArticle.prix} * 100.0));
    }
    // Read whole, the word is the article's description; it takes at most a column a byte. The
    // record's field is looked at only to be told.
    const std::string& description = leArticle.description;
    if (const std::size_t n = description.size() <= descriptionMaximale ? 0
                              : description.size() > champ::motMaximum
                                  ? champ::motMaximum
                                  : utf8::colonnes(description);
        n > descriptionMaximale) {
        const champ& ou = l[champDescription];
        descriptionLongue(noter(ou, false), ou, n, descriptionMaximale);
    }
    const char marque = leArticle.selection;
    if (marque == 'S') {
        noter(l[champSelection], false) += marqueMajuscule();
    } else if (marque != 's' && marque != 'n') {
        marqueInconnue(noter(l[champSelection], false), marque);
    }
    emettre();
}

// Whatever a record left untold goes out before the next customer, so that an error told at the
// stop is the last line.
void verification::apresFacture(const facture&) { emettre(); }

bool verification::signalerCompte(sorte dans, int indice) {
    std::vector<std::string> mots;
    std::size_t nombre = 0;
    if (dans == sorte::article) {
        const champ& numero = enregistrement(sorte::article)[champNumero];
        // The line of the customer record that follows, 0 at the end of the file.
        std::uint64_t ligneDuClient = 0;
        if (indice == 0 && numero.finFichier) {
            // The end of the file: no line.
        } else if (numero.debutLigne && ligneDe(numero, mots, nombre) &&
                   formeDeClient(mots, nombre)) {
            ligneDuClient = numero.ligne;
        } else {
            return false;
        }
        compteTropGrand(noter(compte, true), enCours, enCours.ligne - 1, ligneDuClient);
        return true;
    }
    if (dans != sorte::client || enCours.numero == 0) {
        return false;
    }
    const champ& premier = enregistrement(sorte::client)[champNoClient];
    if (!premier.debutLigne || !ligneDe(premier, mots, nombre) || !formeDArticle(mots, nombre)) {
        return false;
    }
    std::int64_t enPlus = 1;
    while (lignes->ligneSuivante(mots, nombre)) {
        if (nombre == 0) {
            continue;
        }
        if (!formeDArticle(mots, nombre)) {
            break;
        }
        ++enPlus;
    }
    compteTropPetit(noter(compte, true), enCours, std::max(enCours.nbLignes, 0) + enPlus,
                    premier.ligne);
    return true;
}

bool verification::ligneDe(const champ& premier, std::vector<std::string>& mots,
                           std::size_t& nombre) {
    lignes->allerA(premier.octet - (premier.colonne - 1));
    return lignes->ligneSuivante(mots, nombre);
}

bool verification::signalerNomEnTroisMots(const champ& ou) {
    const champ& premier = enregistrement(sorte::client)[champNoClient];
    if (!premier.debutLigne || ou.ligne != premier.ligne) {
        return false;
    }
    std::vector<std::string> mots;
    std::size_t nombre = 0;
    if (!ligneDe(premier, mots, nombre) || nombre != 6 || !estEntier(mots[0]) ||
        !estEntier(mots[5]) ||
        std::any_of(mots.begin() + 1, mots.begin() + 5,
                    [](const std::string& m) { return estEntier(m); })) {
        return false;
    }
    std::string& texte = noter(ou, true);
    nomEnTroisMots(texte, {mots[1], mots[2], mots[3]}, ou);
    consequence(texte, sorte::client, ou, nullptr, enCours);
    return true;
}

void verification::apresArret(const reperage::arret& arret) {
    const sorte dans = arret.dans;
    const int indice = arret.indice;
    emettre();
    const fiche& r = enregistrement(dans);
    const champ& ou = r[static_cast<std::size_t>(indice)];
    if (enTeteManquante) {
        return;
    }
    // The normal end: no customer record after the last one.
    if (dans == sorte::client && indice == 0 && ou.finFichier) {
        if (laCoupure) {
            noterCoupure(*laCoupure, false);
        }
        emettre();
        return;
    }
    if (dans == sorte::enTete && enTeteAbsente()) {
        signalerEnTeteManquante();
        return;
    }
    // A word cut in the record that failed comes before the failure.
    noterCoupure(r, dans, indice);
    if (laCoupure) {
        std::string& texte = noterCoupure(*laCoupure, true);
        consequence(texte, dans, ou, &laCoupure->lieu(), enCours);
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
    verifierMiseEnPage(r, dans, lus);
    if (ou.finFichier && indice > 0) {
        // The field is missing at the end of the last line, after the field before it.
        std::string& texte = noterApres(r[static_cast<std::size_t>(indice - 1)], true);
        finAuLieuDe(texte, dans, indice, arret.attendu);
        consequence(texte, dans, ou, nullptr, enCours);
    } else if (arret.attendu == genre::entier && estEntier(ou.mot())) {
        std::string& texte = noter(ou, true);
        horsLimites(texte, dans, indice, ou);
        consequence(texte, dans, ou, nullptr, enCours);
    } else if (dans != sorte::client || indice != champNbLignes || !signalerNomEnTroisMots(ou)) {
        std::string& texte = noter(ou, true);
        auLieuDe(texte, dans, indice, ou, arret.attendu);
        consequence(texte, dans, ou, nullptr, enCours);
    }
    emettre();
}

std::string& verification::noter(const champ& ou, bool erreur) {
    return noter(ou.octet, ou.ligne, ou.colonne, erreur);
}

std::string& verification::noterApres(const champ& ou, bool erreur) {
    const std::uint64_t longueur = ou.mot().size();
    return noter(ou.octet + longueur, ou.ligne, ou.colonne + longueur, erreur);
}

std::string& verification::noter(std::uint64_t octet, std::uint64_t ligne, std::uint64_t colonne,
                                 bool erreur) {
    if (muet) {
        rebut.clear();
        return rebut;
    }
    enAttente.push_back({octet, ligne, colonne, erreur, textes.size(), 0});
    return textes;
}

void verification::emettreEnAttente() {
    // Each text runs up to the next one's start.
    for (std::size_t i = 0; i < enAttente.size(); ++i) {
        enAttente[i].fin = i + 1 < enAttente.size() ? enAttente[i + 1].debut : textes.size();
    }
    if (enAttente.size() > 1) {
        std::stable_sort(
            enAttente.begin(), enAttente.end(),
            [](const diagnostic& a, const diagnostic& b) { return a.octet < b.octet; });
    }
    lignesEmises.clear();
    for (const diagnostic& d : enAttente) {
        lignesEmises += nom;
        lignesEmises += ':';
        nombre(lignesEmises, d.ligne);
        lignesEmises += ':';
        nombre(lignesEmises, d.colonne);
        lignesEmises += d.erreur ? ": erreur: " : ": attention: ";
        lignesEmises.append(textes, d.debut, d.fin - d.debut);
        lignesEmises += '\n';
        ++(d.erreur ? erreurs : avertissements);
    }
    sortie.write(lignesEmises.data(), static_cast<std::streamsize>(lignesEmises.size()));
    enAttente.clear();
    textes.clear();
}
