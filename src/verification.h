#pragma once

#include "lecture/fichier.h"
#include "lecture/localisation.h"
#include "lecture/tamponFichier.h"
#include "parcours.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The sales file checker. It reads one sales file exactly as a report reads it (the same walk
// through the same reader, so it stops where a report would stop), writes no file, and tells
// every problem on its output as one line, "FILE:LINE:COLUMN: erreur: ..." or
// "FILE:LINE:COLUMN: attention: ...", the offending word quoted: an error where the reading
// stops before the normal end of the file (or for a missing or empty file), a warning for what a
// report reads without complaint but the store can hardly have meant. Lines and columns are
// worked out only for the problems told.
//
// The output stream must outlive the checker.
class verification final : public parcours, public fichier::temoin {
public:
    verification(std::string nom, std::ostream& diagnostics);

    // Reads the file through and tells its problems; called once.
    void verifier();

    // Invoices that a report of the file would print.
    std::int32_t factures = 0;
    std::uint64_t erreurs = 0;
    std::uint64_t avertissements = 0;

private:
    enum class sorte { enTete, client, article };
    // Where a token starts, and what came before it.
    struct jeton {
        std::uint64_t debut = 0;
        // First token of its line: a line end (or nothing) before it.
        bool aLaLigne = false;
        // Nothing but whitespace was left: the token is the end of the file.
        bool finFichier = false;
    };
    struct echec {
        jeton ou;
        genre attendu;
        sorte dans;
        int champ;
        // The invoice, customer and article line being read (article lines only).
        std::int32_t facture;
        std::int32_t client;
        std::int32_t ligne;
        std::int32_t lignes;
    };
    struct diagnostic {
        std::uint64_t position;
        bool erreur;
        std::string message;
    };

    void apresEnTete(const std::string& date) override;
    void apresClient(facture& leClient) override;
    void apresArticle(facture& leClient, const article& leArticle) override;
    void apresFacture(facture& leClient) override;
    void avant(fichier& lecteur) override;
    void apres(fichier& lecteur, genre attendu, bool lu) override;

    // Checks that the first n tokens of the record sit on one line of their own.
    void verifierMiseEnPage(int n);
    void signalerEchec();
    void noter(std::uint64_t position, bool erreur, std::string message);
    // Tells the noted problems in the order of the file.
    void emettre();
    void enregistrementSuivant(sorte s);
    // The word at a position, at most the length quoted; coupe tells whether it was cut.
    std::string motA(std::uint64_t position, bool& coupe);
    std::string citer(std::uint64_t position);
    // Opened at the first diagnostic: a clean file is read once.
    localisation& lieuxDuFichier();

    std::string nom;
    std::ostream& sortie;
    tamponFichier tampon;
    std::optional<localisation> lieux;

    sorte enCours = sorte::enTete;
    int champ = 0;
    jeton champs[6];
    jeton courant;
    bool premier = true;
    std::optional<echec> leEchec;
    std::int32_t numeroFacture = 0;
    std::int32_t noClient = 0;
    std::int32_t ligneArticle = 0;
    std::int32_t nbLignes = 0;
    // A layout break was told and no record laid out well has been read since: the records
    // after a break are all off, and one warning says it.
    bool miseEnPageRompue = false;
    std::vector<diagnostic> enAttente;
};
