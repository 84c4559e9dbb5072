#include "remplacement.h"

#include <ext/stdio_filebuf.h>

#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The narrow names are in the ANSI code page, as the C runtime's own file functions take them.

namespace {

// Every sharing mode: the file can be read, written and removed while open (Ctrl-C removes it).
constexpr DWORD partage = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

// The C runtime's descriptor over the handle writes text (CRLF line ends) or bytes as they are;
// the buffer closes it.
std::unique_ptr<std::filebuf> creerTemporaire(const std::string& nom, bool binaire) {
    const HANDLE h = CreateFileA(nom.c_str(), GENERIC_WRITE, partage, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return std::make_unique<std::filebuf>();
    }
    const int descripteur = _open_osfhandle(reinterpret_cast<intptr_t>(h),
                                            (binaire ? _O_BINARY : _O_TEXT) | _O_WRONLY);
    if (descripteur < 0) {
        CloseHandle(h);
        return std::make_unique<std::filebuf>();
    }
    return std::make_unique<__gnu_cxx::stdio_filebuf<char>>(
        descripteur, std::ios::out | (binaire ? std::ios::binary : std::ios::openmode{}), 1 << 16);
}

// FlushFileBuffers puts the data on the disk; the move's write-through returns once the move
// itself is there.
bool remplacerFichier(const std::string& nouveau, const std::string& nom) {
    const HANDLE h = CreateFileA(nouveau.c_str(), GENERIC_WRITE, partage, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool surDisque = FlushFileBuffers(h) != 0;
    CloseHandle(h);
    return surDisque && MoveFileExA(nouveau.c_str(), nom.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
