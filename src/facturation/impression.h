#pragma once

#include <iosfwd>

class article;
class facture;

// The invoice printout: fixed columns that the store's staff and the invoice files rely on to
// the byte. Whatever settings the caller left on the stream (a pending width included), the text
// is the same; the stream is left fixed-point, precision 2, right justified, with no width
// pending. Each line that ends with a flush reaches the stream in one write.

// One article line of the invoice, ended by an end of line with flush.
std::ostream& operator<<(std::ostream& os, const article& a);

// The whole invoice, ending with a form feed and no newline: the caller ends the line.
std::ostream& operator<<(std::ostream& os, const facture& f);
