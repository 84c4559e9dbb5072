#pragma once

#include <iosfwd>
#include <string>

class fichier;

// Turns one open sales file into its report: every invoice, then the day's summary, each written
// once to texte, each followed by an end of line with flush. The reader's error lines go to the
// reader's own stream. date receives the date written in the file's header.
void traiterRapport(fichier& entree, std::ostream& texte, std::string& date);

// The same report given to the console and to the invoice file in the same bytes, the console
// receiving each flushed line as it is produced (so that the reader's error lines, written to the
// console, come where they were read).
void traiterRapport(fichier& entree, std::ostream& sortie, std::ostream& console,
                    std::string& date);
