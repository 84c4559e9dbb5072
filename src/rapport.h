#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class fichier;
class rapportImprime;

// How a report reads its sales file: opened as a report opens it and walked with the report's
// steps alone. A checker that tells the file's problems in the same walk takes its place
// (verification/verificationDuRapport.h), so that the file is read once for both.
class lectureDuRapport {
public:
    virtual ~lectureDuRapport() = default;
    // Opens the named file into the reader; false when it is absent or empty, which the reader
    // has told.
    virtual bool ouvrir(fichier& entree, const std::string& nom);
    // The walk through the opened file.
    virtual void parcourir(fichier& entree, rapportImprime& rapport);
};

// The report of one sales file, as every run makes it: opens the file and, when it can be read,
// writes every invoice and then the day's summary, each followed by an end of line with flush,
// given in the same bytes to the console and to the invoice stream (see sortieRapport: the
// console gets each line as it is produced when standard output is a terminal, large blocks
// otherwise). The reader's error lines and the messages of an absent or empty file go to
// messages, each after the report's text written before it has reached the console: when
// messages is the console's own stream, everything shows in the order it happened.
//
// avantLeRapport is called once the sales file is found readable, before any byte of the report
// (the invoice file is opened there). Returns the date written in the file's header (empty when
// the header is short), or nothing when the sales file is absent or empty. lecture, when given,
// reads the sales file in the place of the report's own.
std::optional<std::string> traiterRapport(const std::string& nomVentes, std::ostream& console,
                                          std::ostream& factures, std::ostream& messages,
                                          const std::function<void()>& avantLeRapport = {},
                                          lectureDuRapport* lecture = nullptr);
