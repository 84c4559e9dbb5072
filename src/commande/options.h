#pragma once

#include <string>
#include <vector>

// The command line, read as GNU programs read theirs (getopt_long): a long option may be cut to
// any unambiguous prefix, short options may be bundled (-sh), options may come anywhere among the
// operands, and "--" ends them.
class options {
public:
    enum class demande {
        dialogue, // no argument: the dialogue at the console
        aide,     // --help, -h
        version,  // --version
        verifier, // --verifier, -c: operandes are sales files
        dates,    // operandes are dates, one report each, without a dialogue
        sommaire, // --sommaire, -s: operandes are dates, the period's table
        erreur    // probleme says what is wrong
    };

    // arguments: the command line without the program's name. Can be called any number of times.
    explicit options(const std::vector<std::string>& arguments);

    demande quoi = demande::dialogue;
    // --csv: the period's table as CSV.
    bool csv = false;
    // --pdf, -p: with dates, each invoice file also as a PDF.
    bool pdf = false;
    std::vector<std::string> operandes;
    std::string probleme;
};
