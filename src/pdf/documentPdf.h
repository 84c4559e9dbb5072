#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A PDF document of text pages, written as it goes: US Letter pages of lines in the standard
// Courier font (one of the fonts every PDF reader has, so nothing is embedded), in
// WinAnsiEncoding. Only what such a document needs: the objects, their cross-reference table,
// the text operators; the streams are left uncompressed. Nothing in it depends on the time or on
// chance, so the same pages always give the same bytes. The stream must be binary: the offsets
// count bytes as written.
class documentPdf {
public:
    // The page's text area: 79 columns, 56 lines.
    static constexpr std::size_t colonnes = 79;
    static constexpr std::size_t lignesParPage = 56;

    // Writes the file's header.
    explicit documentPdf(std::ostream& sortie);

    // One page: its lines top to bottom (at most lignesParPage, each a byte a character of
    // WinAnsiEncoding), and the line at its foot.
    void ajouterPage(const std::vector<std::string>& lignes, std::string_view pied);

    // The page tree, the font, the cross-reference table and the trailer.
    void terminer();

private:
    void ecrire(std::string_view octets);
    // Starts object n, noting where it begins.
    void commencerObjet(std::size_t n);

    std::ostream& sortie;
    std::uint64_t position = 0;
    // Where each object starts, by number (0 is the free list's head).
    std::vector<std::uint64_t> debuts;
    std::size_t pages = 0;
};
