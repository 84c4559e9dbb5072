#pragma once

#include <string>

// Puts the file nouveau in place of the file nom, in one step that either happens whole or not at
// all: a reader of nom sees the old file or the new one, never a mixture, and a run stopped at any
// point leaves one of the two. Both names are in the same folder. False when it could not be done
// (nom is a folder, say); nouveau is then still there. One implementation per platform.
bool remplacerFichier(const std::string& nouveau, const std::string& nom);
