#pragma once

#include "saisie/terminal.h"

#include <cstddef>
#include <istream>
#include <string>

// The code page a console shows a sales file's words in. The words are written as they were
// typed; a Windows console shows them right only through the code page of their encoding.

// UTF-8 when the whole text is valid UTF-8 with a character of more than one byte (the rule by
// which a word's columns are counted, commun/utf8.h), Windows-1252 otherwise: ASCII, 8-bit text,
// a UTF-8 sequence cut by damage. Read in blocks of that many bytes, to the end of the stream.
terminal::encodage encodageDesVentes(std::istream& ventes, std::size_t bloc = 64 * 1024);

// Where standard output is a console whose code page the program sets, sets it for the words of
// that sales file. Reads nothing anywhere else.
void accorderConsole(const std::string& nomVentes);
