#include "remplacement.h"

#include <cerrno>
#include <filesystem>
#include <ios>

#include <fcntl.h>
#include <unistd.h>

namespace {

// fsync on a descriptor of one's own: it reaches the file's data whoever wrote it. A file system
// that cannot sync (EINVAL) has nothing more to give.
bool synchroniser(const char* nom, int mode) {
    const int f = open(nom, mode | O_CLOEXEC);
    if (f < 0) {
        return false;
    }
    const bool fait = fsync(f) == 0 || errno == EINVAL;
    close(f);
    return fait;
}

} // namespace

std::unique_ptr<std::filebuf> creerTemporaire(const std::string& nom, bool binaire) {
    auto tampon = std::make_unique<std::filebuf>();
    tampon->open(nom, std::ios::out | std::ios::trunc |
                          (binaire ? std::ios::binary : std::ios::openmode{}));
    return tampon;
}

// rename(2) replaces the name in one step within a file system; the folder synced after it keeps
// the new name through a power cut.
bool remplacerFichier(const std::string& nouveau, const std::string& nom) {
    if (!synchroniser(nouveau.c_str(), O_RDONLY) || rename(nouveau.c_str(), nom.c_str()) != 0) {
        return false;
    }
    const std::filesystem::path dossier = std::filesystem::path(nom).parent_path();
    synchroniser(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY);
    return true;
}
