#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The program's run: reports, one per date typed at the console, until the operator declines
// another, then the closing pause. Returns the program's exit status.
int executer();

// Unattended reports, for a scheduled end of day: for each date in order, the report that the
// dialogue makes for that date, without any question or pause, its console text on standard
// output; before it, every problem of its sales file as a located diagnostic on standard error.
// True when every report read its sales file to its normal end and wrote its invoice file.
bool executerDates(const std::vector<std::string>& dates);
