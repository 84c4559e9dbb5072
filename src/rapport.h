#pragma once

#include <iosfwd>
#include <string>

class fichier;

// Turns one open sales file into its report: every invoice, then the day's summary, written to
// the console and then to the invoice file with identical text. The reader's error lines go to
// the console only (the reader's own stream). date receives the date written in the file's
// header. Closes the reader.
void traiterRapport(fichier& entree, std::ostream& sortie, std::ostream& console,
                    std::string& date);
