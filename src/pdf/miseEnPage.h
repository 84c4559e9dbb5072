#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

// The invoice file's text cut into pages, as a printer would: a form feed ends a page (the line
// end right after it belongs to it, so the next page starts with the next line), and a page that
// is full continues on the next. A line ends with LF or CRLF (the Windows program's files); a
// form feed at the very end makes no empty page. The text is read once, from where the stream
// stands; pageFaite gets each page's lines, top to bottom, as soon as the page is complete, so
// that a day of any size takes one page of memory. There is always at least one page. Returns
// false when the stream could not be read to its end.
bool mettreEnPages(std::istream& texte, std::size_t lignesParPage,
                   const std::function<void(const std::vector<std::string>&)>& pageFaite);

// The foot of page k of n (from 1): the date at the left, "page k de n" ending at the given
// column, or two spaces after a date too long for that.
std::string piedDePage(const std::string& date, std::size_t k, std::size_t n,
                       std::size_t colonnes);
