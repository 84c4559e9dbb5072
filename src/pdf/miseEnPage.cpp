/*
 * Cuts a text stream into pages of at most lignesParPage lines and builds the foot line of a page.
 * Lines are read one at a time: a full page is handed to pageFaite just before the next line would
 * be added, and each form feed hands the current page over at once.
 */
#include "pdf/miseEnPage.h"

#include "commun/utf8.h"

#include <istream>
#include <string>
#include <vector>

bool mettreEnPages(std::istream& texte, std::size_t lignesParPage,
                   const std::function<void(const std::vector<std::string>&)>& pageFaite) {
    std::vector<std::string> page;
    bool pagesFaites = false;
    const auto terminerPage = [&] {
        pageFaite(page);
        page.clear();
        pagesFaites = true;
    };
    const auto ajouterLigne = [&](std::string ligne) {
        // Closing a full page only when another line arrives keeps a text of exactly lignesParPage
        // lines from ending with an empty page.
        if (page.size() == lignesParPage) {
            terminerPage();
        }
        page.push_back(std::move(ligne));
    };

    std::string ligne;
    while (std::getline(texte, ligne)) {
        // eof is set only when getline reached the end without a newline, so a last line without
        // one keeps its trailing CR.
        const bool finDeLigne = !texte.eof();
        if (!ligne.empty() && ligne.back() == '\r' && finDeLigne) {
            ligne.pop_back();
        }
        std::size_t debut = 0;
        for (std::size_t saut; (saut = ligne.find('\f', debut)) != std::string::npos;) {
            if (saut > debut) {
                ajouterLigne(ligne.substr(debut, saut - debut));
            }
            terminerPage();
            debut = saut + 1;
        }
        // What follows the last form feed of a line, unless the feed ended it.
        if (debut == 0 || debut < ligne.size()) {
            // For "a\fb" debut becomes 2 and "b" is added; for "a\f" debut is 2, the size, so
            // nothing is added; a line without a feed, empty ones included, keeps debut at 0 and
            // is added whole.
            ajouterLigne(ligne.substr(debut));
        }
    }
    // An empty text still gives one empty page; a text ending on a form feed adds none.
    if (!page.empty() || !pagesFaites) {
        terminerPage();
    }
    return !texte.bad();
}

std::string piedDePage(const std::string& date, std::size_t k, std::size_t n,
                       std::size_t colonnes) {
    const std::string page = "page " + std::to_string(k) + " de " + std::to_string(n);
    const std::size_t largeur = utf8::colonnes(date) + page.size();
    // A 10-column date with "page 1 de 3" (11 columns) gives largeur 21 and, at 79 columns, 58
    // spaces, so the foot fills exactly 79 columns.
    const std::size_t blancs = largeur + 2 <= colonnes ? colonnes - largeur : 2;
    return date + std::string(blancs, ' ') + page;
}
