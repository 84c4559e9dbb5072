/*
 * Hands the arguments after the program's name to commande and returns its status.
 */
#include "commande/commande.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return commande(std::vector<std::string>(argv + 1, argv + argc));
}
