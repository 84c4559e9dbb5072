#pragma once

#include <streambuf>
#include <vector>

// Standard output watched for the runs of the command line, whose output a script keeps
// ("facturation DATE >> jour.log"): a write that fails, the last flush included, is told once on
// standard error with its reason and makes the exit status 1; a pipe whose reader went away too.
// While it lives, std::cout writes through it to what it wrote to before. Where standard output
// is no terminal, the text is gathered here and handed to the system in blocks, standard output's
// own buffer off, so that each block of a report costs one write; at a terminal each line shows as
// before. The dialogue does not use it: its console is a screen.
class sortieSurveillee : private std::streambuf {
public:
    sortieSurveillee();
    // Gives std::cout back its own buffer.
    ~sortieSurveillee() override;
    sortieSurveillee(const sortieSurveillee&) = delete;
    sortieSurveillee& operator=(const sortieSurveillee&) = delete;

    // Flushes standard output and gives the exit status of the run that ended with statut: 1
    // when a write failed (the failure is then told), statut otherwise.
    int terminer(int statut);

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
    void noterEchec();
    // Hands the text gathered so far to standard output; false when that failed.
    bool livrer();

    std::streambuf* const sortie;
    // The text gathered, where standard output is no terminal; empty otherwise.
    std::vector<char> bloc;
    // The error number of the first write that failed; 0 while none has.
    int echec = 0;
    // What SIGPIPE did before.
    void (*tubeFerme)(int) = nullptr;
};
