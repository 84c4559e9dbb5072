#pragma once

#include <cstdint>
#include <fstream>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer over a file read in binary, one chunk at a time, that knows the offset in the
// file of its next character. It gives a reader the characters that a text-mode file stream
// gives it on this platform, so the reader reads the same values through it: on Windows the C
// runtime ends a text file at its first Ctrl-Z, and so does this buffer; the carriage return
// that it drops before a line feed is left here, where it is whitespace to the reader as well.
// Offsets are bytes of the file as it is. Memory: one chunk, whatever the size of the file.
class tamponFichier : public std::streambuf {
public:
    tamponFichier();

    // False when the file cannot be opened.
    bool ouvrir(const std::string& nom);
    // Offset in the file of the next character to be read.
    std::uint64_t position() const {
        return debutMorceau + static_cast<std::uint64_t>(gptr() - eback());
    }

    // Whether the reader of the file takes c as the end of the text (Ctrl-Z on Windows).
    static bool finDeTexte(char c);

protected:
    int_type underflow() override;

private:
    std::filebuf source;
    std::vector<char> morceau;
    std::uint64_t debutMorceau = 0;
    bool fini = false;
};
