#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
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
//
// The checker reads the characters ahead in place (lecture, finLecture, avancerA), as the reader's
// direct reads do, between the reader's extractions.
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
    // end of the text. The marge bytes from its start are always addressable, past the text too
    // (with unspecified values there), so a short copy of a fixed size needs no bound.
    std::string_view devant(std::size_t maximum) {
        const auto reste = static_cast<std::size_t>(egptr() - gptr());
        if (reste >= maximum || fini) {
            return {gptr(), reste < maximum ? reste : maximum};
        }
        return devantApresLecture(maximum);
    }
    static constexpr std::size_t marge = 128;
    // The file is read this many bytes at a time.
    static constexpr std::size_t tailleMorceau = 64 * 1024;
    // The characters after the reading position that the chunk already holds, in place; valid
    // until the buffer reads on (an extraction past them, devant, allerA).
    const char* lecture() const { return gptr(); }
    const char* finLecture() const { return egptr(); }
    // The next character is the one at p, in [lecture(), finLecture()].
    void avancerA(const char* p) { setg(eback(), const_cast<char*>(p), egptr()); }
    // Offset in the file of the character at p, in [lecture(), finLecture()].
    std::uint64_t positionDe(const char* p) const {
        return debutMorceau + static_cast<std::uint64_t>(p - eback());
    }
    // The next character is the one at that offset of the file.
    void allerA(std::uint64_t octet);
    // The character at that offset, in [eback(), finLecture()): one that the chunk holds.
    const char* adresseDe(std::uint64_t octet) const {
        return eback() + static_cast<std::ptrdiff_t>(octet - debutMorceau);
    }
    // Called before the chunk's characters move or go (a read past them, devant, allerA), so that
    // whoever points into them takes what it still needs; none when empty.
    void avantDeRelire(std::function<void()> quoi) { prevenir = std::move(quoi); }

protected:
    int_type underflow() override;

private:
    // Reads on after the n characters kept at the start of the chunk.
    void remplir(std::size_t gardes);
    // devant when the chunk holds fewer than maximum characters ahead: reads on first.
    std::string_view devantApresLecture(std::size_t maximum);
    void relire() {
        if (prevenir) {
            prevenir();
        }
    }

    std::filebuf source;
    std::vector<char> morceau;
    std::uint64_t debutMorceau = 0;
    bool fini = false;
    std::function<void()> prevenir;
};
