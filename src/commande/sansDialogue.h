#pragma once

#include "commande/modele.h"

#include <vector>

// The runs without a dialogue, for a scheduled end of day or the owner's month. Standard output
// receives what was asked for and nothing else; standard error, every problem as a located
// diagnostic ("FILE:LINE:COLUMN: erreur: ..."), the checker's for the sales files.

// For each date in order, the report that the dialogue makes for that date, without any question
// or pause: standard output holds exactly the bytes of the invoice files written. True when every
// report read its sales file to its normal end and wrote its invoice file. With pdf, each invoice
// file written from a sales file is also made into "FactureDATE.pdf" (facturePdf.h); one that
// could not be written is told and is a problem.
bool executerDates(const std::vector<dateDemandee>& dates, bool pdf = false);

// The period's table of the dates, in their order, as text or as CSV; no file is written. A day
// whose sales file is missing, empty or damaged keeps its row, marked. True when no day had a
// problem.
bool executerSommaire(const std::vector<dateDemandee>& dates, bool csv);
