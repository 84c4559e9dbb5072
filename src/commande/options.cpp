/*
 * Turns the command line into a request kind, the csv and pdf flags, the operands and a problem
 * text. getopt_long reads a copy of the words and stops at the first option it refuses. Then a
 * fixed order of checks on the flags and operands picks the one request.
 */
#include "commande/options.h"

#include <getopt.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These start at 256, above any char, so the values getopt_long returns for --version and --csv
// cannot be taken for a short letter.
enum : int { optionVersion = 256, optionCsv };

// No letter has a colon after it, so no short option takes a value.
constexpr std::string_view courtes = "hcsp";

const option longues[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, optionVersion},
    {"verifier", no_argument, nullptr, 'c'},
    {"sommaire", no_argument, nullptr, 's'},
    {"csv", no_argument, nullptr, optionCsv},
    {"pdf", no_argument, nullptr, 'p'},
    {nullptr, 0, nullptr, 0},
};

// What is wrong with a long option that getopt_long refused (its messages are the C library's,
// in English, and differ between C libraries): told from the word itself.
std::string problemeOptionLongue(std::string_view argument) {
    // A word without two leading dashes names no long option.
    if (!argument.starts_with("--")) {
        return "option inconnue: " + std::string(argument);
    }
    const std::string_view sansTirets = argument.substr(2);
    // Only the part before any '=' is the name: "--csv=oui" gives "csv".
    const std::string_view nom = sansTirets.substr(0, sansTirets.find('='));
    std::vector<std::string> candidates;
    for (const option* o = longues; o->name != nullptr; ++o) {
        const std::string_view complet = o->name;
        // An exact name was refused only because it was given a value, as in "--pdf=1".
        if (complet == nom) {
            return "l'option --" + std::string(complet) + " ne prend pas de valeur: " +
                   std::string(argument);
        }
        if (complet.starts_with(nom)) {
            candidates.emplace_back(complet);
        }
    }
    // "--v" fits both "version" and "verifier", so it is ambiguous. An empty name ("--=x") fits
    // every option and is left to the unknown case.
    if (candidates.size() > 1 && !nom.empty()) {
        std::string liste;
        for (const std::string& c : candidates) {
            liste += (liste.empty() ? "--" : ", --") + c;
        }
        return "option ambigue: " + std::string(argument) + " (" + liste + ")";
    }
    // A single fitting prefix was refused only for its value: "--pd=1" stands for --pdf.
    if (candidates.size() == 1) {
        return "l'option --" + candidates.front() + " ne prend pas de valeur: " +
               std::string(argument);
    }
    return "option inconnue: " + std::string(argument);
}

} // namespace

options::options(const std::vector<std::string>& arguments) {
    // getopt_long moves the words around: it gets copies.
    std::vector<std::string> mots{"facturation"};
    mots.insert(mots.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& mot : mots) {
        argv.push_back(mot.data());
    }
    // argv ends with a null pointer, as main's does.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(mots.size());

    bool aide = false;
    bool version = false;
    bool verifier = false;
    bool sommaire = false;
    // 0 starts getopt_long afresh (glibc, and the BSD code of MinGW-w64), so that each command
    // line is read from its start; its own messages are off.
    optind = 0;
    opterr = 0;
    for (int lue; (lue = getopt_long(argc, argv.data(), courtes.data(), longues, nullptr)) != -1;) {
        switch (lue) {
        case 'h':
            aide = true;
            break;
        case optionVersion:
            version = true;
            break;
        case 'c':
            verifier = true;
            break;
        case 's':
            sommaire = true;
            break;
        case optionCsv:
            csv = true;
            break;
        case 'p':
            pdf = true;
            break;
        default: {
            quoi = demande::erreur;
            // optopt is the letter of an unknown short option. For a long option it is 0, or the
            // option's own value when it was given one, and getopt_long has stepped past its word.
            const bool longue = optopt == 0 || optopt >= optionVersion ||
                                courtes.find(static_cast<char>(optopt)) != std::string_view::npos;
            // The optind > 0 test keeps argv[optind - 1] inside the array.
            if (longue && optind > 0) {
                probleme = problemeOptionLongue(argv[static_cast<std::size_t>(optind - 1)]);
            } else {
                probleme = std::string("option inconnue: -") + static_cast<char>(optopt);
            }
            return;
        }
        }
    }
    // getopt_long has moved the operands behind the options, so they start at optind; after "--"
    // the words are taken as written.
    for (int i = optind; i < argc; ++i) {
        operandes.emplace_back(argv[static_cast<std::size_t>(i)]);
    }

    // The order decides what wins: help beats version and every conflict, so "-h --csv" gives
    // aide, not erreur.
    if (aide) {
        quoi = demande::aide;
    } else if (version) {
        quoi = demande::version;
    } else if (verifier && sommaire) {
        quoi = demande::erreur;
        probleme = "--verifier et --sommaire ne vont pas ensemble";
    } else if (csv && !sommaire) {
        quoi = demande::erreur;
        probleme = "--csv ne va qu'avec --sommaire";
    } else if (pdf && (verifier || sommaire)) {
        quoi = demande::erreur;
        probleme = "--pdf ne va qu'avec des dates de rapports";
    } else if (pdf && operandes.empty()) {
        quoi = demande::erreur;
        probleme = "--pdf attend au moins une date";
    } else if (verifier) {
        quoi = demande::verifier;
        if (operandes.empty()) {
            quoi = demande::erreur;
            probleme = "--verifier attend au moins un fichier de ventes";
        }
    } else if (sommaire && operandes.empty()) {
        quoi = demande::erreur;
        probleme = "--sommaire attend au moins une date";
    } else if (sommaire || !operandes.empty()) {
        quoi = sommaire ? demande::sommaire : demande::dates;
        if (std::ranges::any_of(operandes, [](const std::string& d) { return d.empty(); })) {
            quoi = demande::erreur;
            probleme = "une date vide ne designe aucun fichier de ventes";
        }
    }
}
