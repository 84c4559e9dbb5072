#pragma once

#include <string>

// Base of the console prompts. Only the bool specialisation exists: every prompt answers with a
// bool, even the pause, which always answers true.
template <typename T> class entree;

template <> class entree<bool> {
public:
    explicit entree(std::string message);

    // Puts the prompt to the operator; callers always go through here, never through poser.
    bool demander();

    std::string message;

protected:
    virtual bool poser();
};
