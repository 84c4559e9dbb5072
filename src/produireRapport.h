#pragma once

#include <iosfwd>
#include <string>

class lectureDuRapport;

// The report of one date, as typed, with nothing asked: reads the sales file of the date and
// writes its report to the invoice file "Facture" + date + ".txt" and onto console, the same
// bytes to both. messages receives the reader's error lines and the file messages; when it is the
// console's own stream, everything shows in the order it happened. console is standard output's
// stream: at a terminal it gets each line as it is produced, elsewhere large blocks, flushed at
// the end.
//
// The invoice file is written whole or not at all: under a temporary name beside it, put in its
// place once complete (see fichierEntier). A report stopped half-way, or whose invoice file could
// not be written to the end, leaves the previous invoice file of that date as it was; so does a
// read-only invoice file. A sales file that is absent, empty or cannot be read leaves an existing
// invoice file as it was, and creates an empty one where there is none. An invoice file that
// could not be created or written is reported on messages after the report. Returns whether the
// invoice file was written; ventesLues, when given, whether the sales file was found readable and
// reported. lecture, when given, reads the sales file in the place of the report's own (see
// traiterRapport).
bool produireRapport(const std::string& date, std::ostream& console, std::ostream& messages,
                     bool* ventesLues = nullptr, lectureDuRapport* lecture = nullptr);
