#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Dates and file names written as patterns: a date that holds * (any run of characters, none
// included) or ? (any one character) stands for the dates of the sales files that match it, a
// file name for the files. The Windows console does not expand patterns; this does, the same on
// every system.

bool estModele(std::string_view date);

// Whether the whole texte matches the pattern, character for character (case counts).
bool correspond(std::string_view modele, std::string_view texte);

// The dates of the sales files ("vente" + date + ".txt") of the folder that match the pattern, in
// the calendar's order when every one has the store's form dd-mm-yy, otherwise in the order of
// their names; none when the folder cannot be read.
std::vector<std::string> datesCorrespondantes(std::string_view modele,
                                              const std::filesystem::path& dossier = ".");

// The files that a file name whose last part is a pattern stands for ("ventes/vente*-03-12.txt"),
// named as the pattern names their folder, in the order of their names. Only the last part is a
// pattern: a * or ? in a folder's name stands for itself.
std::vector<std::string> fichiersCorrespondants(const std::string& modele);

// A date of the command line, with its pattern looked up.
struct dateDemandee {
    std::string date;
    // A pattern that matched no sales file: date is the pattern as written.
    bool modeleSansFichier = false;
};

// The dates that the operands stand for, in their order, each pattern replaced by its dates. A
// date named more than once, by hand or by patterns, is taken where it first appears; a warning
// for it goes to avertissements.
std::vector<dateDemandee> datesDemandees(const std::vector<std::string>& operandes,
                                         std::ostream& avertissements);
