// Which road a read or a printout takes. The reader's direct reads know the classic locale only:
// a reader with another locale must go through the standard extractions, which follow it. A locale
// whose decimal point is a comma shows the road taken: the direct read of "2,5" stops at the
// comma, the standard one reads 2.5. The printout has one road: it writes its own digits, the
// same on any stream, since the program never gives its streams a locale.

#include "facturation/article.h"
#include "facturation/impression.h"
#include "lecture/fichier.h"
#include "outils/ventes.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

namespace {

class virgule : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
};

std::locale localeAVirgule() { return std::locale(std::locale::classic(), new virgule); }

TEST(Routage, UneLocaleAVirguleEstSuivieParLeLecteurPasParLImpression) {
    // Every reader reads the same file: a word, then an amount written with a comma.
    const std::string contenu = "prix 2,5\n";

    {
        SCOPED_TRACE("lecteur ordinaire: lecture directe");
        lectureVente vente(contenu);
        std::string mot;
        float prix = 0;
        char reste = '\0';
        vente.lecteur >> mot >> prix >> reste;
        EXPECT_EQ(prix, 2.0F);
        EXPECT_EQ(reste, ',');
    }
    {
        SCOPED_TRACE("locale donnee avant l'ouverture");
        const fichierTemporaire fichierVente(contenu);
        std::ostringstream console;
        fichier lecteur(console);
        lecteur.imbue(localeAVirgule());
        ASSERT_TRUE(lecteur.ouvrir(fichierVente.nom()));
        std::string mot;
        float prix = 0;
        lecteur >> mot >> prix;
        EXPECT_EQ(prix, 2.5F);
        EXPECT_TRUE(lecteur.estValide());
    }
    {
        SCOPED_TRACE("locale donnee apres l'ouverture et une premiere lecture");
        lectureVente vente(contenu);
        std::string mot;
        vente.lecteur >> mot;
        vente.lecteur.imbue(localeAVirgule());
        float prix = 0;
        vente.lecteur >> prix;
        EXPECT_EQ(prix, 2.5F);
        EXPECT_TRUE(vente.lecteur.estValide());
        EXPECT_EQ(vente.messages.str(), "");
    }
    {
        SCOPED_TRACE("retour a la locale classique: lecture directe de nouveau");
        lectureVente vente(contenu);
        vente.lecteur.imbue(localeAVirgule());
        vente.lecteur.imbue(std::locale::classic());
        std::string mot;
        float prix = 0;
        vente.lecteur >> mot >> prix;
        EXPECT_EQ(prix, 2.0F);
    }
    {
        SCOPED_TRACE("impression sur un flux a la virgule");
        const article a = lireArticle("1234 Marteau 2 10.25 s", 2);
        std::ostringstream sortie;
        sortie.imbue(localeAVirgule());
        sortie << a;
        EXPECT_EQ(sortie.str(),
                  "    1234    Marteau       2    10.25$    20.50$      oui       25%   15.38$\n");
    }
}

} // namespace
