#pragma once

#include <fstream>
#include <memory>
#include <string>

// The platform's part of a file written whole (fichierEntier).

// Creates (or empties) the temporary file nom for writing, in text mode or in binary mode; not
// open when it could not be. On Windows it is opened so that it can be removed while open (on a
// Ctrl-C).
std::unique_ptr<std::filebuf> creerTemporaire(const std::string& nom, bool binaire);

// Puts the file nouveau in place of the file nom, in one step that either happens whole or not at
// all: a reader of nom sees the old file or the new one, never a mixture, and a run stopped at any
// point leaves one of the two. The data of nouveau reaches the disk before the rename, and the
// new name after it, so that a power cut soon after leaves one of the two whole too. Both names
// are in the same folder. False when it could not be done (nom is a folder, say); nouveau is then
// still there.
bool remplacerFichier(const std::string& nouveau, const std::string& nom);
