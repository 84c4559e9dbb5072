#pragma once

#include <string>

// The day's invoices as a PDF, for printing and sending: "FactureDATE.pdf" made from the invoice
// file "FactureDATE.txt" just written, one page per invoice or more (see mettreEnPages), each
// page's foot giving the date and "page K de N". Written whole or not at all (fichierEntier):
// false when the invoice file is not a file that can be read (absent, a device, a named pipe) or
// the PDF could not be written, the previous PDF of that date then left as it was.
bool ecrireFacturePdf(const std::string& date);
