#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class tamponFichier;

// Reads the checked file again, through the reader's buffer once the reading is over, line by
// line from a given offset, for the words of the lines that follow a record: what they look like
// tells a missing line from a wrong count. It reads the text that the reader reads and keeps no
// more than a few words of a line, each cut to a few bytes. Memory: one line's first words.
class localisation {
public:
    // The buffer must outlive it.
    explicit localisation(tamponFichier& tampon);

    // The next line read is the one that starts at offset debut.
    void allerA(std::uint64_t debut);
    // The words of the next line (its first maximum ones, each cut to its first 64 bytes) and
    // how many words it holds in all; false at the end of the text.
    bool ligneSuivante(std::vector<std::string>& mots, std::size_t& nombre,
                       std::size_t maximum = 8);

private:
    tamponFichier& tampon;
};
