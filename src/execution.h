#pragma once

#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

class fichier;

// The program's run: reports, one per date typed at the console, until the operator declines
// another, then the closing pause. Returns the program's exit status.
int executer();

// One date's report, without any prompt: creates (or empties) the invoice file "Facture" + date
// + ".txt", reads the sales file "vente" + date + ".txt" through entree, and writes the invoices
// and the summary to the console and to the invoice file; a missing or empty sales file and an
// invoice file that could not be written are told on the console. Returns whether the invoice
// file was written. entree and sortie are closed again on return.
bool rapportDuJour(fichier& entree, std::ofstream& sortie, std::string date, std::ostream& console);

// Unattended reports, for a scheduled end of day: for each date in order, the report that the
// dialogue makes for that date, without any question or pause, its console text on standard
// output; before it, every problem of its sales file as a located diagnostic on standard error.
// True when every report read its sales file to its normal end and wrote its invoice file.
bool executerDates(const std::vector<std::string>& dates);
