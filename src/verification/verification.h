#pragma once

#include "disposition.h"
#include "lecture/fichier.h"
#include "parcours.h"
#include "verification/localisation.h"
#include "verification/redaction.h"
#include "verification/reperage.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The sales file checker. It reads one sales file exactly as a report reads it (the same walk
// through the same reader, so it stops where a report would stop), writes no file, and tells
// every problem on its output as one line, "FILE:LINE:COLUMN: erreur: ..." or
// "FILE:LINE:COLUMN: attention: ...", the offending word quoted as written: an error where the
// reading stops before the normal end of the file (told at the mistake that made it stop, when
// the records show it), a warning for what a report reads without complaint but the store can
// hardly have meant. The messages' wording is in redaction.h.
//
// The output stream must outlive the checker.
class verification final : public etapes {
public:
    verification(std::string nom, std::ostream& diagnostics);

    // Reads the file through and tells its problems; called once, or in its place the two
    // halves below around a walk of the file made by someone else (verificationDuRapport.h).
    void verifier();
    // Opens the file into the reader, which must be new, and tells what keeps it from being
    // read; true when it is to be walked with these steps.
    bool commencer(fichier& entree);
    // Tells what the walk's stop shows; facturesLues is what the walk returned.
    void terminer(std::int32_t facturesLues);

    // Invoices that a report of the file would print.
    std::int32_t factures = 0;
    std::uint64_t erreurs = 0;
    std::uint64_t avertissements = 0;

    // The steps of the walk.
    template <typename T> void lire(fichier& entree, T& champ, disposition::sorte s, int indice) {
        lieux->avant(s, indice);
        entree >> champ;
        lieux->apres(disposition::genreDe<T>(), !entree.fail());
    }
    void apresEnTete(const std::string& date);
    void apresClient(const facture& leClient);
    void apresArticle(const facture& leClient, const article& leArticle);
    void apresFacture(const facture& leClient);

private:
    using sorte = disposition::sorte;
    using genre = disposition::genre;

    // A word that the reader took only the start of, and the field it was read for; for a
    // selection mark that ends a price cut by a space, the price before it.
    struct coupure {
        champ ou;
        sorte dans;
        int indice;
        std::optional<champ> prix;
        // Where the clerk must type: the price that a space cut, else the word that was cut.
        const champ& lieu() const { return prix ? *prix : ou; }
    };
    struct diagnostic {
        std::uint64_t octet;
        std::uint64_t ligne;
        std::uint64_t colonne;
        bool erreur;
        // Its text in textes.
        std::size_t debut;
        std::size_t fin;
    };

    // Where the reading stopped (the normal end of the file included). Called once, last.
    void apresArret(const reperage::arret& arret);
    // The record of that kind being read or last read.
    const fiche& enregistrement(sorte s) const { return lieux->enregistrement(s); }
    // Notes the first word of the record's n first fields that the reader took only the start
    // of, unless one is pending; true when the record has one.
    bool noterCoupure(const fiche& r, sorte s, int n);
    // Notes the cut word; more may be appended to the text returned.
    std::string& noterCoupure(const coupure& c, bool erreur);
    // The record just read: notes its first cut word, and its layout when no cut word is
    // pending. False when a word of it was cut. Nearly every record has neither, and nothing
    // pending: that is settled here.
    bool examiner(const fiche& r, sorte s, int n) {
        if (r.sansCoupure(n) && r.enPlace(n) && !laCoupure) {
            miseEnPageRompue = false;
            return true;
        }
        return examinerEnDetail(r, s, n);
    }
    bool examinerEnDetail(const fiche& r, sorte s, int n);
    // Checks that the first n fields of the record sit on one line of their own.
    bool verifierMiseEnPage(const fiche& r, sorte s, int n);
    // The count of the last customer against the article lines that follow, when the line
    // where the reading stopped shows it; false when it does not.
    bool signalerCompte(sorte dans, int indice);
    // A customer record whose first name and name take three words; false when it is not one.
    bool signalerNomEnTroisMots(const champ& ou);
    // The words of the line that begins with the field premier, read again; false past the end.
    bool ligneDe(const champ& premier, std::vector<std::string>& mots, std::size_t& nombre);
    // Whether the first line is a customer record, read as the header.
    bool enTeteAbsente();
    void signalerEnTeteManquante();
    // Notes a diagnostic at ou: its text is what is appended to the string returned, before
    // anything else is noted (the redaction functions write there).
    std::string& noter(const champ& ou, bool erreur);
    // Told just after the word, where what is missing would stand.
    std::string& noterApres(const champ& ou, bool erreur);
    std::string& noter(std::uint64_t octet, std::uint64_t ligne, std::uint64_t colonne,
                       bool erreur);
    // Tells the noted problems in the order of the file: after each record, nearly always none.
    void emettre() {
        if (!enAttente.empty()) {
            emettreEnAttente();
        }
    }
    void emettreEnAttente();

    std::string nom;
    std::ostream& sortie;
    std::optional<reperage> lieux;
    std::optional<localisation> lignes;

    // A file that is not 8-bit text has been told; nothing else is.
    bool muet = false;
    bool enTeteManquante = false;
    std::optional<coupure> laCoupure;
    // The count of the last customer record read, and its invoice.
    champ compte;
    redaction::factureEnCours enCours;
    // A layout break was told and no record laid out well has been read since: the records
    // after a break are all off, and one warning says it.
    bool miseEnPageRompue = false;
    std::vector<diagnostic> enAttente;
    // The texts of the diagnostics waiting, one after the other; a text noted while nothing
    // is told goes to rebut. Their lines, written in one piece. All keep their room.
    std::string textes;
    std::string rebut;
    std::string lignesEmises;
};
