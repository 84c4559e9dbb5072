#pragma once

#include <string>
#include <vector>

// The command line, read: what the program is asked to do and on what. Options come in their
// usual form, anywhere among the other arguments; "--" ends them.
class options {
public:
    enum class demande {
        dialogue, // no argument: the dialogue at the console
        aide,     // --help, -h
        version,  // --version
        verifier, // --verifier, -c: operandes are sales files
        dates,    // operandes are dates, one report each, without a dialogue
        erreur    // probleme says what is wrong
    };

    // arguments: the command line without the program's name.
    explicit options(const std::vector<std::string>& arguments);

    demande quoi = demande::dialogue;
    std::vector<std::string> operandes;
    std::string probleme;
};
