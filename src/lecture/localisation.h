#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Turns byte offsets of a file into line and column numbers (from 1; columns in bytes, as the
// file is), and reads the word found at an offset, by reading the file again in binary. Offsets
// asked in increasing order cost one reading of the file in all; an offset before the previous
// one starts again from the beginning. Memory: one chunk.
class localisation {
public:
    explicit localisation(const std::string& nom);

    struct lieu {
        std::uint64_t ligne;
        std::uint64_t colonne;
    };
    lieu situer(std::uint64_t position);

    // The characters from position up to the next whitespace or the end of the text, at most
    // `maximum` of them; coupe tells whether more followed.
    std::string motA(std::uint64_t position, std::size_t maximum, bool& coupe);

private:
    std::ifstream source;
    std::vector<char> tampon;
    // Everything before `lu` has been counted: `ligne` is the line of the byte at `lu`, which
    // starts at `debutLigne`.
    std::uint64_t lu = 0;
    std::uint64_t ligne = 1;
    std::uint64_t debutLigne = 0;
};
