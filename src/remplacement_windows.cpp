#include "remplacement.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The narrow names are in the ANSI code page, as the C runtime that opens the invoice file takes
// them. Write-through: the call returns once the move is on the disk, not only in the cache.
bool remplacerFichier(const std::string& nouveau, const std::string& nom) {
    return MoveFileExA(nouveau.c_str(), nom.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
