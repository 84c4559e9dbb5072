// Offsets of a file to lines and columns, and the word at an offset, asked in any order and
// across the chunks in which the file is read again.

#include "lecture/localisation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Localisation : public ::testing::Test {
protected:
    Localisation()
        : chemin(fs::temp_directory_path() /
                 ("facturation-localisation-" + std::to_string(getpid()) + ".txt")) {
        // 100 000 lines "ligne 00000\n" to "ligne 99999\n", 12 bytes each: line n (from 1)
        // starts at offset 12 (n - 1) and its number at 12 (n - 1) + 6.
        std::ofstream f(chemin, std::ios::binary);
        for (int n = 0; n < 100000; ++n) {
            char ligne[13];
            std::snprintf(ligne, sizeof ligne, "ligne %05d\n", n);
            f << ligne;
        }
    }
    ~Localisation() override { fs::remove(chemin); }

    fs::path chemin;
};

TEST_F(Localisation, LignesEtColonnesDansTousLesSens) {
    localisation l(chemin.string());
    struct cas {
        std::uint64_t position;
        std::uint64_t ligne;
        std::uint64_t colonne;
    };
    // Forward, across many chunks, then back to the start, then forward again.
    const cas suite[] = {{0, 1, 1},
                         {6, 1, 7},
                         {11, 1, 12},
                         {12, 2, 1},
                         {65535, 5462, 4},
                         {65536, 5462, 5},
                         {12 * 99999 + 6, 100000, 7},
                         {5, 1, 6},
                         {12 * 50000, 50001, 1},
                         {1200000, 100001, 1}};
    for (const cas& c : suite) {
        const auto [ligne, colonne] = l.situer(c.position);
        EXPECT_EQ(ligne, c.ligne) << c.position;
        EXPECT_EQ(colonne, c.colonne) << c.position;
    }
}

TEST_F(Localisation, MotALaPosition) {
    localisation l(chemin.string());
    bool coupe = true;
    EXPECT_EQ(l.motA(12 * 70000 + 6, 60, coupe), "70000");
    EXPECT_FALSE(coupe);
    EXPECT_EQ(l.motA(12 * 70000 + 1, 3, coupe), "ign");
    EXPECT_TRUE(coupe);
    EXPECT_EQ(l.motA(1200000, 60, coupe), "");
    EXPECT_FALSE(coupe);
    // Reading words leaves the line count where it was.
    EXPECT_EQ(l.situer(12 * 3).ligne, 4u);
}

} // namespace
