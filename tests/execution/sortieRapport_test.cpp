// The report's text handed to the console and the invoice file: the same bytes to both, in a few
// large writes where nobody watches the console, and each flushed line at once where someone
// does; the reader's lines keep their place on a console that they share with the report.

#include "sortieRapport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// A string buffer that counts the writes (of whole texts, as an ostream's write gives them) and
// the flushes it is given.
class Compteur : public std::stringbuf {
public:
    int ecritures = 0;
    int vidages = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        ++ecritures;
        return std::stringbuf::xsputn(s, n);
    }
    int sync() override {
        ++vidages;
        return 0;
    }
};

struct Sorties {
    Compteur console;
    Compteur fichier;
    std::ostream fluxConsole{&console};
    std::ostream fluxFichier{&fichier};
};

// 2 000 lines of 100 bytes, each ended with a flush as the printout ends its lines: about three
// blocks.
std::string ecrireLignes(std::ostream& texte) {
    std::string tout;
    for (int i = 0; i < 2000; ++i) {
        const std::string ligne = std::to_string(i) + std::string(99 - std::to_string(i).size(), '.');
        texte << ligne << std::endl;
        tout += ligne + "\n";
    }
    return tout;
}

TEST(SortieRapport, SansTemoinEnGrosBlocs) {
    Sorties s;
    sortieRapport copie(s.fluxConsole, s.fluxFichier, false);
    std::ostream texte(&copie);
    const std::string attendu = ecrireLignes(texte);
    // Nothing reaches either stream before a block is full.
    EXPECT_EQ(s.console.ecritures, 3);
    EXPECT_EQ(s.console.vidages, 0);
    copie.terminer();
    EXPECT_EQ(s.console.str(), attendu);
    EXPECT_EQ(s.fichier.str(), attendu);
    EXPECT_EQ(s.console.ecritures, 4);
    EXPECT_EQ(s.fichier.ecritures, 4);
    // The console once at the end; the invoice file is its owner's to close.
    EXPECT_EQ(s.console.vidages, 1);
    EXPECT_EQ(s.fichier.vidages, 0);
}

TEST(SortieRapport, AUnTerminalChaqueLigneVideeAussitot) {
    Sorties s;
    sortieRapport copie(s.fluxConsole, s.fluxFichier, true);
    std::ostream texte(&copie);
    texte << "Magasin" << std::endl;
    EXPECT_EQ(s.console.str(), "Magasin\n");
    EXPECT_EQ(s.console.vidages, 1);
    texte << "sans vidage\n";
    EXPECT_EQ(s.console.str(), "Magasin\n");
    const std::string attendu = "Magasin\nsans vidage\n" + ecrireLignes(texte);
    EXPECT_EQ(s.console.vidages, 2001);
    EXPECT_EQ(s.console.str(), attendu);
    copie.terminer();
    EXPECT_EQ(s.console.str(), attendu);
    EXPECT_EQ(s.fichier.str(), attendu);
    // The invoice file still in blocks.
    EXPECT_EQ(s.fichier.ecritures, 4);
}

// The reader's lines and the report on one console: in the order they were written, in either
// mode; the invoice file gets the report only.
TEST(SortieRapport, MessagesALeurPlaceSurLaConsole) {
    for (const bool suivie : {false, true}) {
        SCOPED_TRACE(suivie ? "terminal" : "fichier");
        Sorties s;
        sortieRapport copie(s.fluxConsole, s.fluxFichier, suivie);
        sortieRapport::messagesEnOrdre relais(copie, s.fluxConsole);
        std::ostream messages(&relais);
        std::ostream texte(&copie);
        texte << "facture 1" << std::endl << "facture 2\f" << std::endl;
        messages << "erreur 1 attendu entier" << std::endl;
        texte << "aucune vente" << std::endl;
        copie.terminer();
        EXPECT_EQ(s.console.str(),
                  "facture 1\nfacture 2\f\nerreur 1 attendu entier\naucune vente\n");
        EXPECT_EQ(s.fichier.str(), "facture 1\nfacture 2\f\naucune vente\n");
    }
}

// A line longer than a block, and single characters, reach both streams whole.
TEST(SortieRapport, TexteDePlusDUnBloc) {
    Sorties s;
    sortieRapport copie(s.fluxConsole, s.fluxFichier, false);
    std::ostream texte(&copie);
    const std::string long_(200000, 'x');
    texte << 'a' << long_ << 'b' << std::endl;
    copie.terminer();
    EXPECT_EQ(s.console.str(), "a" + long_ + "b\n");
    EXPECT_EQ(s.fichier.str(), s.console.str());
}

} // namespace
