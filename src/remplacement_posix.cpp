#include "remplacement.h"

#include <filesystem>
#include <system_error>

// rename(2) replaces the name in one step within a file system.
bool remplacerFichier(const std::string& nouveau, const std::string& nom) {
    std::error_code erreur;
    std::filesystem::rename(nouveau, nom, erreur);
    return !erreur;
}
