#pragma once

#include <string>
#include <vector>

// The checker's run (--verifier): each sales file named, in order, a pattern standing for the
// files of its folder that it matches, in name order. Standard output receives every diagnostic,
// then a closing line for each file ("FILE: 3 factures, 0 erreur, 1 avertissement"); a pattern
// that matches no file is told there too. True when every file has neither error nor warning and
// every pattern matched a file.
bool executerVerification(const std::vector<std::string>& operandes);
