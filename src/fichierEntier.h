#pragma once

#include "arret.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// A file written whole or not at all. The text goes to a temporary file beside it, named after it
// (nomTemporaire), which takes its place only once it is complete, closed without error and on the
// disk: a run killed, crashed or failing half-way, or a power cut, leaves the file of that name
// exactly as it was or whole. A stop (Ctrl-C, SIGTERM, SIGHUP) removes the temporary file (see
// arret.h); one left by SIGKILL is overwritten by the next run. A symbolic link stays a link: the
// file it leads to is the one replaced. A name that is neither a file nor a folder (a device, a
// named pipe) cannot be replaced: it is written directly, as any program would write it.
class fichierEntier {
public:
    explicit fichierEntier(std::string nom);
    // Removes the temporary file when it was not put in place.
    ~fichierEntier();
    fichierEntier(const fichierEntier&) = delete;
    fichierEntier& operator=(const fichierEntier&) = delete;

    // "Facture06-03-12.txt" gives "Facture06-03-12.txt.en-cours". A name too long for that to
    // fit in a folder's entry (255 bytes) gives a shorter one, its first bytes and a digest of
    // the whole, so that whatever name can be written can be replaced.
    static std::string nomTemporaire(const std::string& nom);

    // Creates the temporary file, in text mode, or in binary mode for a file whose bytes must be
    // the same on every platform (a PDF), unless the file of that name could not be replaced: a
    // folder, a read-only file. The stream is then failed and writes nothing.
    void ouvrir(bool binaire = false);

    // Where the text goes; failed until ouvrir, and once a write has failed.
    std::ostream& flux() { return temporaire; }

    // Closes the temporary file and puts it in place of the file of that name. False when
    // anything failed since ouvrir, or when the name has meanwhile become something else than a
    // file (a device, a folder): the temporary file is then removed and the name left as it was.
    bool remplacer();

private:
    void abandonner();
    bool fermer();

    // The file replaced, and the temporary file beside it; both empty when nom is written
    // directly.
    std::string cible;
    std::string provisoire;
    const std::string nom;
    std::unique_ptr<std::filebuf> tampon;
    std::ostream temporaire{nullptr};
    // While the temporary file exists and is this object's to remove: removes it on a stop.
    std::optional<fichierEnCours> enCours;
    bool direct = false;
};
