// Fuzz target: any bytes as a sales file, through the whole report processing.
//
// Besides the sanitizers' own reports, every input must give a report that keeps its promises:
// the invoice file holds the console text without the reader's error lines (one unbroken run of
// one to six of them), every invoice printed is numbered in turn and counted in the summary, the
// date shown is the sixth header word, and the output stays within a bound worked out from the
// widest printout of each record. A broken promise aborts, so libFuzzer keeps the input. The
// report is made as every run makes it (traiterRapport), the reader's lines on the console's
// stream. The sales file checker reads the same file: it must count the invoices that the report
// printed, and tell each problem on one well-formed located line that holds no control byte; read
// in the report's own walk, it must tell the same and leave the report as it was.

#include "commun/utf8.h"
#include "rapport.h"
#include "verification/verification.h"
#include "verification/verificationDuRapport.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void violation(const char* promesse, const std::string& detail = {}) {
    std::fprintf(stderr, "promesse rompue : %s\n%s\n", promesse, detail.c_str());
    std::abort();
}

void exiger(bool tenue, const char* promesse, const std::string& detail = {}) {
    if (!tenue) {
        violation(promesse, detail);
    }
}

// The sales file lives in memory when /dev/shm is there; TMPDIR wins when it is set.
std::string nomTemporaire() {
    std::string dossier = "/tmp";
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
        dossier = tmpdir;
    } else if (access("/dev/shm", W_OK) == 0) {
        dossier = "/dev/shm";
    }
    return dossier + "/rapport_fuzz_" + std::to_string(getpid()) + ".txt";
}

const std::string& cheminVente() {
    static const std::string chemin = [] {
        std::string nom = nomTemporaire();
        std::atexit([] { std::remove(cheminVente().c_str()); });
        return nom;
    }();
    return chemin;
}

// Whitespace of the classic locale, the one the reader's extractions use.
bool espace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The sixth header word, or nothing when the header has fewer than six words.
std::string sixiemeMot(std::string_view texte) {
    std::size_t i = 0;
    std::string_view mot;
    for (int n = 0; n < 6; ++n) {
        while (i < texte.size() && espace(texte[i])) {
            ++i;
        }
        if (i == texte.size()) {
            return {};
        }
        const std::size_t debut = i;
        while (i < texte.size() && !espace(texte[i])) {
            ++i;
        }
        mot = texte.substr(debut, i - debut);
    }
    return std::string(mot);
}

bool ligneErreur(std::string_view ligne) {
    return ligne == "erreur 1 attendu entier\n" || ligne == "erreur 1 attendu naturel\n" ||
           ligne == "erreur 1 attendu charactere\n" ||
           ligne == "erreur 1 attendu serie de charactere\n";
}

// Lines with their newline (the last one may have none).
std::vector<std::string_view> lignes(std::string_view texte) {
    std::vector<std::string_view> resultat;
    while (!texte.empty()) {
        const std::size_t fin = texte.find('\n');
        const std::size_t longueur = fin == std::string_view::npos ? texte.size() : fin + 1;
        resultat.push_back(texte.substr(0, longueur));
        texte.remove_prefix(longueur);
    }
    return resultat;
}

std::string aligne(std::string_view texte, int largeur, bool aGauche) {
    std::ostringstream os;
    os << (aGauche ? std::left : std::right) << std::setw(largeur) << texte;
    return os.str();
}

// Widest printouts, in bytes, with every number at its widest: an int32 takes 11 characters, a
// float in fixed notation with two decimals at most 43
// ("-340282346638528859811704183484516925440.00"). Words and the date are counted apart.
//   invoice without its words and date: store and number 90, address and date 79, town 15,
//   telephone 15, dashes 80, customer 27, column headings 76, rule 76, empty line 1, subtotal
//   to total 417, units and saving 122, rule 76, thanks 57, rule and form feed 77, the caller's
//   end of line 1                                                                -> 1209
//   article line without its description: 4 + 11 + 14 + 11 + 43+1 + 43+1 + 9 + 9+1 + 43+1 + 1
//                                                                              -> 192
//   summary without its date: 47 + 58 + 57 + 64 + 353 + 171 + 1                  -> 751
constexpr std::size_t factureMax = 1209;
constexpr std::size_t articleMax = 192;
constexpr std::size_t sommaireMax = 751;
// A printed invoice takes at least 6 bytes of the file besides its two names ("0a b c 0" after a
// separator), an article line at least 6 besides its description ("0a 0 0s"); at most one
// article, the one whose read failed, takes nothing. So each byte of the file gives at most
// (1209 + 2) / 8 < 152 bytes of printout, the date apart, which every invoice repeats.
constexpr std::size_t octetsParFacture = 8;
constexpr std::size_t octetsParOctet = (factureMax + 2 + octetsParFacture - 1) / octetsParFacture;
static_assert(octetsParOctet == 152);
static_assert((articleMax + 1) <= octetsParOctet * 7);

// Returns the number of invoices printed.
std::int64_t verifier(std::string_view vente, const std::string& console, const std::string& sortie,
                      const std::string& dateRapport) {
    const std::string date = sixiemeMot(vente);
    exiger(dateRapport == date, "la date du rapport est le sixieme mot", dateRapport);

    // The console is the invoice file plus one unbroken run of the reader's error lines.
    std::string sansErreurs;
    std::size_t erreurs = 0;
    std::size_t premiere = 0;
    std::size_t derniere = 0;
    const std::vector<std::string_view> ecran = lignes(console);
    for (std::size_t i = 0; i < ecran.size(); ++i) {
        if (ligneErreur(ecran[i])) {
            if (erreurs == 0) {
                premiere = i;
            }
            derniere = i;
            ++erreurs;
        } else {
            sansErreurs += ecran[i];
        }
    }
    exiger(sansErreurs == sortie, "console = fichier de factures + lignes d'erreur");
    exiger(erreurs >= 1 && erreurs <= 6, "une a six lignes d'erreur", std::to_string(erreurs));
    exiger(derniere - premiere + 1 == erreurs, "lignes d'erreur d'un seul tenant");

    // Invoices numbered 1, 2, 3... with the header's date.
    const std::vector<std::string_view> texte = lignes(sortie);
    const std::string enTete = aligne("Magasin chez Bonprix", 70, true) + "   No : ";
    // The date's field counts its columns: a character of a UTF-8 date is one.
    const std::size_t colonnesDate = utf8::colonnes(date);
    const std::string ligneDate = aligne("4120 blv. Berthier", 69, true) +
                                  std::string(colonnesDate < 9 ? 9 - colonnesDate : 0, ' ') + date;
    std::int64_t factures = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i].substr(0, 20) != "Magasin chez Bonprix") {
            continue;
        }
        ++factures;
        exiger(texte[i] == enTete + std::to_string(factures) + "\n", "numero de facture",
               std::string(texte[i]));
        exiger(i + 1 < texte.size() && texte[i + 1] == ligneDate + "\n", "date de la facture");
    }

    // Every invoice printed is counted in the summary.
    if (factures == 0) {
        // The printout's end of line, then the caller's.
        exiger(sortie == "aucune vente pour la journee de " + date + "\n\n", "journee sans vente",
               sortie);
    } else {
        std::ostringstream compte;
        compte << std::setw(42) << "Nombre de factures :" << std::setw(14) << factures << "\n";
        const std::string titre = aligne("Sommaire des factures du ", 46, false) + date + "\n";
        bool compteTrouve = false;
        bool titreTrouve = false;
        for (const std::string_view ligne : texte) {
            compteTrouve = compteTrouve || ligne == compte.str();
            titreTrouve = titreTrouve || ligne == titre;
        }
        exiger(titreTrouve, "titre du sommaire");
        exiger(compteTrouve, "nombre de factures du sommaire", std::to_string(factures));
    }

    // Output bounded by the input: linear but for the date, which each invoice repeats.
    const auto n = static_cast<std::size_t>(factures);
    exiger(n * octetsParFacture <= vente.size(), "pas plus de factures que d'enregistrements");
    const std::size_t borne =
        sommaireMax + articleMax + date.size() * (n + 1) + octetsParOctet * vente.size();
    exiger(sortie.size() <= borne, "sortie bornee par l'entree",
           std::to_string(sortie.size()) + " > " + std::to_string(borne));
    return factures;
}

// Each line "FILE:LINE:COLUMN: erreur: ..." or "...: attention: ...", LINE and COLUMN from 1 and
// within the file; at most one error, the last line.
void verifierDiagnostics(std::string_view vente, const std::string& chemin,
                         const std::string& diagnostics, const verification& v) {
    const std::vector<std::string_view> ecran = lignes(diagnostics);
    exiger(ecran.size() == v.erreurs + v.avertissements, "un diagnostic par ligne", diagnostics);
    exiger(v.erreurs <= 1, "au plus une erreur", diagnostics);
    const auto lignesFichier =
        static_cast<std::uint64_t>(std::count(vente.begin(), vente.end(), '\n') + 1);
    for (std::size_t i = 0; i < ecran.size(); ++i) {
        std::string_view ligne = ecran[i];
        exiger(ligne.starts_with(chemin + ":") && ligne.ends_with("\n"), "nom du fichier",
               std::string(ligne));
        exiger(std::none_of(ligne.begin(), ligne.end() - 1,
                            [](char c) {
                                const auto u = static_cast<unsigned char>(c);
                                return u < 0x20 || u == 0x7F;
                            }),
               "aucun octet de controle", std::string(ligne));
        ligne.remove_prefix(chemin.size() + 1);
        std::uint64_t numeros[2] = {0, 0};
        for (std::uint64_t& numero : numeros) {
            const auto [fin, erreur] =
                std::from_chars(ligne.data(), ligne.data() + ligne.size(), numero);
            exiger(erreur == std::errc{} && fin != ligne.data() && *fin == ':' && numero >= 1,
                   "ligne et colonne", std::string(ecran[i]));
            ligne.remove_prefix(static_cast<std::size_t>(fin - ligne.data()) + 1);
        }
        exiger(numeros[0] <= lignesFichier && numeros[1] <= vente.size() + 1,
               "position dans le fichier", std::string(ecran[i]));
        const bool erreur = ligne.starts_with(" erreur: ");
        exiger(erreur || ligne.starts_with(" attention: "), "gravite", std::string(ecran[i]));
        exiger(!erreur || i + 1 == ecran.size(), "l'erreur est le dernier diagnostic");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view vente(reinterpret_cast<const char*>(donnees), taille);
    const std::string& chemin = cheminVente();
    {
        std::ofstream fichierVente(chemin, std::ios::binary | std::ios::trunc);
        fichierVente.write(vente.data(), static_cast<std::streamsize>(vente.size()));
        if (!fichierVente.flush()) {
            violation("ecriture du fichier temporaire", chemin);
        }
    }

    std::ostringstream console;
    std::ostringstream sortie;
    const auto date = traiterRapport(chemin, console, sortie, console);
    if (!date) {
        exiger(vente.empty(), "seul un fichier vide est refuse");
        exiger(console.str() == "le fichier \"" + chemin + "\" est vide\n", "message vide");
        exiger(sortie.str().empty(), "rien dans les factures d'un fichier vide");
        return 0;
    }
    exiger(!vente.empty(), "un fichier vide est refuse");
    const std::int64_t factures = verifier(vente, console.str(), sortie.str(), *date);

    std::ostringstream diagnostics;
    verification verificateur(chemin, diagnostics);
    verificateur.verifier();
    exiger(verificateur.factures == factures, "le verificateur compte les factures du rapport",
           diagnostics.str());
    verifierDiagnostics(vente, chemin, diagnostics.str(), verificateur);

    // The checker in the report's own walk, as an unattended run makes it: the same report, the
    // same diagnostics.
    std::ostringstream consoleEnsemble;
    std::ostringstream sortieEnsemble;
    std::ostringstream diagnosticsEnsemble;
    verification verificateurEnsemble(chemin, diagnosticsEnsemble);
    verificationDuRapport lecture(verificateurEnsemble);
    const auto dateEnsemble =
        traiterRapport(chemin, consoleEnsemble, sortieEnsemble, consoleEnsemble, {}, &lecture);
    exiger(dateEnsemble == date && consoleEnsemble.str() == console.str() &&
               sortieEnsemble.str() == sortie.str(),
           "le rapport est le meme avec le verificateur dans sa lecture");
    exiger(diagnosticsEnsemble.str() == diagnostics.str() &&
               verificateurEnsemble.factures == verificateur.factures,
           "le verificateur dit la meme chose dans la lecture du rapport",
           diagnosticsEnsemble.str());

    return 0;
}
