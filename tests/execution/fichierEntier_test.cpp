// A file written whole: the temporary name of a long name, and what the name has become by the
// time the file is put in place.

#include "fichierEntier.h"
#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A name that leaves room for the suffix keeps it; a longer one gets a temporary name of the
// folder's limit or less, in the same folder, the same at every run and its own.
TEST(FichierEntier, NomTemporaireTientDansLeDossier) {
    EXPECT_EQ(fichierEntier::nomTemporaire("Facture06-03-12.txt"), "Facture06-03-12.txt.en-cours");
    const std::string juste(255 - 9, 'x');
    EXPECT_EQ(fichierEntier::nomTemporaire("d/" + juste), "d/" + juste + ".en-cours");

    const std::string long1 = "dossier/Facture" + std::string(236, '1') + ".txt";
    const std::string long2 = "dossier/Facture" + std::string(236, '1') + ".tx2";
    const std::string temporaire = fichierEntier::nomTemporaire(long1);
    EXPECT_TRUE(temporaire.starts_with("dossier/Facture111"));
    EXPECT_TRUE(temporaire.ends_with(".en-cours"));
    EXPECT_LE(temporaire.size() - 8, 255U);
    EXPECT_EQ(temporaire.find('/', 8), std::string::npos);
    EXPECT_EQ(fichierEntier::nomTemporaire(long1), temporaire);
    EXPECT_NE(fichierEntier::nomTemporaire(long2), temporaire);
}

// The longest name a folder takes is written and put in place; nothing else is left.
TEST(FichierEntier, NomLePlusLongEcrit) {
#ifdef _WIN32
    GTEST_SKIP() << "a path past 260 characters, which the narrow Windows calls do not take";
#endif
    const dossierTemporaire dossier;
    const fs::path nom = dossier.nom() / std::string(255, 'f');
    fichierEntier f(nom.string());
    f.ouvrir();
    f.flux() << "texte\n";
    ASSERT_TRUE(f.remplacer());
    EXPECT_EQ(lire(nom), "texte\n");
    EXPECT_EQ(dossier.contenu(), std::vector<std::string>{nom.filename().string()});
}

// The name became a folder while the text was written: the folder is not replaced, and the
// temporary file goes.
TEST(FichierEntier, DevenuDossierPendantLEcritureGarde) {
    const dossierTemporaire dossier;
    const fs::path nom = dossier.nom() / "Facture06-03-12.txt";
    std::ofstream(nom) << "veille\n";
    fichierEntier f(nom.string());
    f.ouvrir();
    f.flux() << "texte\n";
    fs::remove(nom);
    fs::create_directory(nom);
    EXPECT_FALSE(f.remplacer());
    EXPECT_TRUE(fs::is_directory(nom));
    EXPECT_EQ(dossier.contenu(), std::vector<std::string>{"Facture06-03-12.txt"});
}

// Before ouvrir, and after an ouvrir that could not make the temporary file (the name is a
// folder), the stream is failed and writes nothing, and nothing is put in place.
TEST(FichierEntier, SansFichierTemporaireRienNEstEcrit) {
    const dossierTemporaire dossier;
    const fs::path nom = dossier.nom() / "Facture06-03-12.txt";
    fs::create_directory(nom);
    fichierEntier f(nom.string());
    f.flux() << "avant\n";
    EXPECT_TRUE(f.flux().fail());
    f.ouvrir();
    f.flux() << "texte\n";
    EXPECT_TRUE(f.flux().fail());
    EXPECT_FALSE(f.remplacer());
    EXPECT_TRUE(fs::is_directory(nom));
    EXPECT_TRUE(fs::is_empty(nom));
    EXPECT_EQ(dossier.contenu(), std::vector<std::string>{"Facture06-03-12.txt"});
}

} // namespace
