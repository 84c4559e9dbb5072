#pragma once

#include <fstream>
#include <iosfwd>
#include <string>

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
