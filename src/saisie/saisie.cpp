#include "saisie/saisie.h"

#include "saisie/console.h"
#include "saisie/terminal.h"

#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <utility>

namespace {

// toupper takes an unsigned char value (or EOF): a plain char above 127 would be negative.
char majuscule(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

} // namespace

saisie<bool>::saisie(std::string message, char oui, char non)
    : entree<bool>(std::move(message)), toucheOui(majuscule(oui)), toucheNon(majuscule(non)) {}

bool saisie<bool>::poser() {
    for (;;) {
        terminal::viderClavier();
        std::cout << message << std::endl;
        const auto lu = lireCaractere(std::cin);
        // Once the console input has ended, no answer can come: take it as a no rather than
        // asking for ever.
        if (!lu) {
            return false;
        }
        const char reponse = majuscule(*lu);
        if (reponse == toucheOui) {
            return true;
        }
        if (reponse == toucheNon) {
            return false;
        }
    }
}

saisie<void>::saisie(std::string message) : entree<bool>(std::move(message)) {}

bool saisie<void>::poser() {
    if (terminal::interactif()) {
        // One key, any key, as the message says; the line is then ended, so that what the
        // console shows next starts on a line of its own.
        terminal::preparerTouche();
        std::cout << message << std::flush;
        terminal::attendreTouche();
        std::cout << std::endl;
        return true;
    }
    std::cout << message;
    terminal::viderClavier();
    std::cin.ignore(std::numeric_limits<std::int32_t>::max(), '\n');
    return true;
}
