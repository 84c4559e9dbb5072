/*
 * Sorts the arguments into options and operands in one pass, then picks one request by precedence:
 * help over version over check over dates, with the dialogue when nothing applies.
 */
#include "options.h"

#include <algorithm>

options::options(const std::vector<std::string>& arguments) {
    bool aide = false;
    bool version = false;
    bool verifier = false;
    bool finDesOptions = false;
    for (const std::string& argument : arguments) {
        // A lone '-' or an empty argument is an operand, as is everything after '--'.
        if (finDesOptions || argument.size() < 2 || argument[0] != '-') {
            operandes.push_back(argument);
        } else if (argument == "--") {
            finDesOptions = true;
        } else if (argument == "--help" || argument == "-h") {
            aide = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--verifier" || argument == "-c") {
            verifier = true;
        } else {
            // An unknown option ends the parse at once, whatever help option follows it.
            quoi = demande::erreur;
            probleme = "option inconnue: " + argument;
            return;
        }
    }
    if (aide) {
        quoi = demande::aide;
    } else if (version) {
        quoi = demande::version;
    } else if (verifier) {
        quoi = demande::verifier;
        // Checking with no file is an error, not a dialogue.
        if (operandes.empty()) {
            quoi = demande::erreur;
            probleme = "--verifier attend au moins un fichier de ventes";
        }
    } else if (!operandes.empty()) {
        quoi = demande::dates;
        if (std::ranges::any_of(operandes, [](const std::string& d) { return d.empty(); })) {
            quoi = demande::erreur;
            probleme = "une date vide ne designe aucun fichier de ventes";
        }
    }
}
