#pragma once

#include <string>
#include <string_view>

// A line of the invoice file in the PDF font's encoding, WinAnsiEncoding (Windows-1252 as PDF
// defines it), one byte a character. Word by word (runs of non-spaces), as the printout counts
// its columns: a word that is UTF-8 (utf8::etendu) is decoded, one byte per character; any other
// word is 8-bit text, already in that encoding. A character the encoding lacks, and a control
// character, become "?", so that every character still takes its one column.
std::string winAnsi(std::string_view ligne);
