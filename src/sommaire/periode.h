#pragma once

#include "sommaire/chiffres.h"

#include <iosfwd>
#include <string>
#include <vector>

// The owner's table of a period: one row a day, in the order the days were added, then the
// period's row, the sum of the days' rows in whole cents.
class periode {
public:
    struct journee {
        std::string date;
        chiffres figures;
        // The day's sales file is missing, empty or damaged, or its amounts could not be summed:
        // its row is marked, and its figures are those of what a report of it prints.
        bool probleme = false;
    };

    void ajouter(journee jour);
    bool probleme() const;

    std::vector<journee> jours;
    chiffres total;
};

// The table as text, in 79 columns, under a title from the period's first day to its last (the
// first and last rows, or the earliest and latest days when every date has the store's form),
// then the share of each customer category over the period.
std::ostream& operator<<(std::ostream& os, const periode& p);

// The same rows as CSV for a spreadsheet (RFC 4180): a header row, one row a day and one for the
// period, commas, CRLF line ends, amounts with a point and two decimals, no currency sign.
void ecrireCsv(std::ostream& os, const periode& p);
