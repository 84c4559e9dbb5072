/*
 * Defines the base prompt, which asks nothing and always answers false.
 */
#include "saisie/entree.h"

#include <utility>

entree<bool>::entree(std::string message) : message(std::move(message)) {}

bool entree<bool>::demander() { return poser(); }

bool entree<bool>::poser() { return false; }
