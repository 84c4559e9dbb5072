#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// Console reads that take a carriage return before the newline as part of the line end, as a
// text-mode console does, so a script with CRLF line ends is read like one with LF.

// Reads one line into ligne, without its line end. False only when the input has ended before
// any character of a line; a last line without a newline is an ordinary line.
bool lireLigne(std::istream& console, std::string& ligne);

// Reads one character, whitespace and newlines included; nothing once the input has ended.
std::optional<char> lireCaractere(std::istream& console);
