#pragma once

#include <iosfwd>
#include <string>

// The sales file of a date: "vente" + date + ".txt", in the current folder.
std::string nomFichierVentes(const std::string& date);

// The report of one date, as typed, with nothing asked: reads the sales file "vente" + date +
// ".txt" and writes its report to the invoice file "Facture" + date + ".txt" and onto console,
// the same bytes. messages receives the rest: the file messages and the reader's error lines.
// The dialogue gives std::cout for both.
//
// A sales file that is absent, empty or cannot be read leaves an existing invoice file of that
// date as it was, and creates an empty one where there is none. An invoice file that could not be
// created or written is told on messages after the report. Returns whether the invoice file was
// written.
bool produireRapport(const std::string& date, std::ostream& console, std::ostream& messages);
