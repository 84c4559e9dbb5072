#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// A stream buffer over a file read in binary, one chunk at a time, that knows the offset in the
// file of its next character and lets the checker look at the next word before the reader takes
// it, and read again from an earlier offset once the reading is over. It gives a reader the
// characters that a text-mode file stream gives it on this platform, so the reader reads the same
// values through it: on Windows the C runtime ends a text file at its first Ctrl-Z, and so does
// this buffer; the carriage return that it drops before a line feed is left here, where it is
// whitespace to the reader as well. Offsets are bytes of the file as it is. Memory: one chunk,
// whatever the size of the file.
class tamponFichier final : public std::streambuf {
public:
    tamponFichier();

    // False when the file cannot be opened.
    bool ouvrir(const std::string& nom);
    // Offset in the file of the next character.
    std::uint64_t position() const {
        return debutMorceau + static_cast<std::uint64_t>(gptr() - eback());
    }
    // The next characters, not consumed: maximum of them (at most one chunk), fewer only at the
    // end of the text.
    std::string_view devant(std::size_t maximum);
    // The next character is the one at that offset of the file.
    void allerA(std::uint64_t octet);

protected:
    int_type underflow() override;

private:
    // Reads on after the n characters kept at the start of the chunk.
    void remplir(std::size_t gardes);

    std::filebuf source;
    std::vector<char> morceau;
    std::uint64_t debutMorceau = 0;
    bool fini = false;
};
