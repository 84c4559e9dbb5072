#pragma once

#include <string>
#include <vector>

// The program as started from the command line: the dialogue when there is no argument,
// otherwise what the arguments ask (see --help). Returns the exit status: 0 when all went well,
// 1 when a sales file has a problem, an invoice file could not be written or a day of the
// period's table is marked, 2 for a command line that cannot be followed (nothing is then read
// or written).
int commande(const std::vector<std::string>& arguments);
