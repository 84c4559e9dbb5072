#include "arret.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// A file open elsewhere in the program is removed once its last handle closes, as the process
// ends: the temporary files are opened with FILE_SHARE_DELETE for this.
void effacer(const char* nom) { DeleteFileA(nom); }

// Runs on a thread of its own. FALSE hands the event on to the default handler, which ends the
// process (STATUS_CONTROL_C_EXIT for Ctrl-C).
BOOL WINAPI arreter(DWORD) {
    arret::supprimerEnCours(effacer);
    return FALSE;
}

} // namespace

void arret::intercepter() { SetConsoleCtrlHandler(arreter, TRUE); }
