#include "lecture/tamponFichier.h"

#include <algorithm>

namespace {

constexpr std::size_t tailleMorceau = 64 * 1024;

} // namespace

tamponFichier::tamponFichier() : morceau(tailleMorceau) {}

bool tamponFichier::ouvrir(const std::string& nom) {
    source.close();
    debutMorceau = 0;
    fini = false;
    setg(morceau.data(), morceau.data(), morceau.data());
    return source.open(nom, std::ios::in | std::ios::binary) != nullptr;
}

bool tamponFichier::finDeTexte([[maybe_unused]] char c) {
#ifdef _WIN32
    return c == '\x1a';
#else
    return false;
#endif
}

tamponFichier::int_type tamponFichier::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    debutMorceau += static_cast<std::uint64_t>(egptr() - eback());
    setg(morceau.data(), morceau.data(), morceau.data());
    if (fini) {
        return traits_type::eof();
    }
    const std::streamsize lu =
        source.sgetn(morceau.data(), static_cast<std::streamsize>(tailleMorceau));
    char* fin = morceau.data() + std::max<std::streamsize>(lu, 0);
    char* arret = std::find_if(morceau.data(), fin, finDeTexte);
    if (arret != fin || lu <= 0) {
        fini = true;
    }
    setg(morceau.data(), morceau.data(), arret);
    return arret == morceau.data() ? traits_type::eof() : traits_type::to_int_type(*morceau.data());
}
