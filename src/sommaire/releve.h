#pragma once

#include "sommaire/chiffres.h"

#include <string>

// The figures of one sales file, read exactly as a report reads it (the same walk through the same
// reader, so it counts the invoices that the report prints), with nothing written anywhere. An
// absent or empty file gives no invoice; a damaged one, the invoices before the damage. Telling
// what is wrong with the file is the checker's work.
chiffres relever(const std::string& nomFichier);
