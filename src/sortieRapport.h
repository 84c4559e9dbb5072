#pragma once

#include <ostream>
#include <streambuf>
#include <vector>

// The text of one report (its invoices and its summary), written once to this stream buffer and
// given in the same bytes to the console and to the invoice file. It is kept in a block and handed
// to both in large writes: a flush of each line would cost a system call per line, on a file or a
// pipe that nobody watches. Where someone watches the console (a terminal), a flush of this
// buffer also hands the console its text up to there and flushes it, so that the operator sees
// each line that the printout flushes as it is produced.
//
// The console and the invoice file must outlive it.
class sortieRapport : public std::streambuf {
public:
    sortieRapport(std::ostream& console, std::ostream& fichier, bool consoleSuivie);
    sortieRapport(const sortieRapport&) = delete;
    sortieRapport& operator=(const sortieRapport&) = delete;

    // Hands over all the text, then flushes the console. Called once the report is written.
    void terminer();

    // Gives the console the text it has not had yet, without flushing it: called before anything
    // else is written on the console's screen, so that it shows after the report's text written
    // before it.
    void rattraperConsole();

    // For the lines written beside the report (the reader's error lines): each reaches messages
    // after the report's text written before it has reached the console, as when both are one
    // stream. Flushes pass on to messages.
    class messagesEnOrdre : public std::streambuf {
    public:
        messagesEnOrdre(sortieRapport& rapport, std::ostream& messages)
            : rapport(rapport), messages(messages) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        sortieRapport& rapport;
        std::ostream& messages;
    };

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Hands the whole block over and starts it again.
    void livrer();

    std::ostream& console;
    std::ostream& fichier;
    const bool consoleSuivie;
    std::vector<char> bloc;
    // Where the text that the console has not had yet starts, in the block.
    char* pourConsole;
};
