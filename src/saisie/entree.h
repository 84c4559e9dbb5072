#pragma once

#include <string>

// Base of the console prompts. Only the bool specialisation exists: every prompt answers with a
// bool, even the pause, which always answers true.
template <typename T> class entree;

template <> class entree<bool> {
public:
    explicit entree(std::string message);

    // Nothing but the call of poser through the virtual table: callers always go through here,
    // whatever the prompt, never through poser.
    bool demander();

    std::string message;

protected:
    // What the prompt does; the base's own asks nothing and answers no.
    virtual bool poser();
};
