#pragma once

#include "saisie/entree.h"

#include <string>

template <typename T> class saisie;

// A yes/no question: shown again until the first character of the answer is one of the keys.
template <> class saisie<bool> : public entree<bool> {
public:
    saisie(std::string message, char oui, char non);

    char toucheOui;
    char toucheNon;

protected:
    bool poser() override;
};

// A pause: shows its message on the cursor's line and waits. At an interactive terminal any single
// key ends it, and the line is then ended; on a pipe or a file it takes the rest of the line.
template <> class saisie<void> : public entree<bool> {
public:
    explicit saisie(std::string message);

protected:
    bool poser() override;
};
