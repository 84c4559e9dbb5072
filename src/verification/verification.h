#pragma once

#include "parcours.h"
#include "verification/localisation.h"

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
// hardly have meant.
//
// The output stream must outlive the checker.
class verification final : public parcours {
public:
    verification(std::string nom, std::ostream& diagnostics);

    // Reads the file through and tells its problems; called once.
    void verifier();

    // Invoices that a report of the file would print.
    std::int32_t factures = 0;
    std::uint64_t erreurs = 0;
    std::uint64_t avertissements = 0;

private:
    // A word that the reader took only the start of, and the field it was read for.
    struct coupure {
        champ ou;
        sorte dans;
        int indice;
    };
    struct diagnostic {
        std::uint64_t octet;
        std::uint64_t ligne;
        std::uint64_t colonne;
        bool erreur;
        std::string message;
    };

    void apresEnTete(const std::string& date) override;
    void apresClient(facture& leClient) override;
    void apresArticle(facture& leClient, const article& leArticle) override;
    void apresFacture(facture& leClient) override;
    void apresArret(sorte dans, int indice, fichier::temoin::genre attendu) override;

    // f applied to the record of that kind being read or last read.
    template <typename F> decltype(auto) selon(sorte s, F&& f) const;
    // Notes the first word of the record's n first fields that the reader took only the start
    // of, unless one is pending; true when the record has one.
    template <typename R> bool noterCoupure(const R& enregistrement, sorte s, int n);
    // The record just read: notes its first cut word, and its layout when no cut word is
    // pending. False when a word of it was cut.
    template <typename R> bool examiner(const R& enregistrement, sorte s, int n);
    // Checks that the first n fields of the record sit on one line of their own.
    template <typename R> bool verifierMiseEnPage(const R& enregistrement, sorte s, int n);
    // The count of the last customer against the article lines that follow, when the line
    // where the reading stopped shows it; false when it does not.
    bool signalerCompte(sorte dans, int indice);
    // Consequence of the stop at ou, for the message of an error told at ou or, when given, at
    // another word.
    std::string consequence(sorte dans, const champ& ou, const champ* message) const;
    // Whether the first line is a customer record, read as the header.
    bool enTeteAbsente();
    void signalerEnTeteManquante();
    void noter(const champ& ou, bool erreur, std::string message);
    // Told just after the word, where what is missing would stand.
    void noterApres(const champ& ou, bool erreur, std::string message);
    void noter(std::uint64_t octet, std::uint64_t ligne, std::uint64_t colonne, bool erreur,
               std::string message);
    // Tells the noted problems in the order of the file.
    void emettre();
    localisation& lignes();

    std::string nom;
    std::ostream& sortie;
    std::optional<localisation> lesLignes;

    // A file that is not 8-bit text has been told; nothing else is.
    bool muet = false;
    bool enTeteManquante = false;
    std::optional<coupure> laCoupure;
    ficheClient client;
    std::int32_t numeroFacture = 0;
    std::int32_t noClient = 0;
    std::int32_t nbLignes = 0;
    std::int32_t ligneEnCours = 0;
    // A layout break was told and no record laid out well has been read since: the records
    // after a break are all off, and one warning says it.
    bool miseEnPageRompue = false;
    std::vector<diagnostic> enAttente;
};
