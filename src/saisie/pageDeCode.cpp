/*
 * Chooses the console's code page from the sales file's bytes: a file that is valid UTF-8
 * throughout and has at least one multi-byte sequence is UTF-8, any other Windows-1252.
 */
#include "saisie/pageDeCode.h"

#include "commun/utf8.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

terminal::encodage encodageDesVentes(std::istream& ventes, std::size_t bloc) {
    constexpr std::size_t plusLongueSequence = 4;
    // The buffer holds at least one whole sequence, so a bloc of 0 or 1 still reads.
    std::vector<char> lu(std::max(bloc, plusLongueSequence));
    std::string texte; // a block, after the start of a sequence the previous one cut
    bool multiOctet = false;
    for (;;) {
        ventes.read(lu.data(), static_cast<std::streamsize>(lu.size()));
        const auto n = static_cast<std::size_t>(ventes.gcount());
        texte.append(lu.data(), n);
        // A short read means the stream has ended or failed, so this block is the last.
        const bool fin = n < lu.size();
        std::size_t i = 0;
        while (i < texte.size()) {
            const std::size_t longueur = utf8::sequence(texte, i);
            if (longueur == 0) {
                // Fewer than four bytes left may be a sequence the block cut; they stay in texte
                // and are decided once the next block joins them.
                if (!fin && texte.size() - i < plusLongueSequence) {
                    break; // perhaps cut by the block's end: decided with the next block
                }
                return terminal::encodage::windows1252;
            }
            multiOctet = multiOctet || longueur > 1;
            i += longueur;
        }
        texte.erase(0, i);
        if (fin) {
            // A file of plain ASCII, or an empty one, gives Windows-1252.
            return multiOctet ? terminal::encodage::utf8 : terminal::encodage::windows1252;
        }
    }
}

void accorderConsole(const std::string& nomVentes) {
    if (terminal::pageDeCodeReglable()) {
        std::ifstream ventes(nomVentes, std::ios::binary);
        terminal::choisirPageDeCode(encodageDesVentes(ventes));
    }
}
