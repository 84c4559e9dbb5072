#pragma once

#include <iosfwd>

class article;
class facture;

// The invoice printout: fixed columns that the store's staff and the invoice files rely on to
// the byte. The printout writes its own digits straight into the stream's buffer (the stream's
// number formatting, a printf round trip for every amount, costs several times what writing the
// invoices of a big day does), so the text does not depend on the stream's locale, fill
// character or flags; the program never sets any. A pending width is ignored. The stream is left
// fixed-point, precision 2, right justified, with no width pending.

// One article line of the invoice, ended by an end of line with flush.
std::ostream& operator<<(std::ostream& os, const article& a);

// The whole invoice, ending with a form feed and no newline: the caller ends the line.
std::ostream& operator<<(std::ostream& os, const facture& f);
