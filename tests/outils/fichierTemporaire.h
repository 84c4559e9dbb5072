#pragma once

// Temporary files and folders for a test, and what a test reads back from files and folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

// The bytes of a file, or nothing when it cannot be read. Binary by default; text mode
// (std::ios::in) reads a file as the program writes its invoice file, with CRLF line ends on
// Windows seen as newlines.
inline std::string lire(const std::filesystem::path& chemin,
                        std::ios::openmode mode = std::ios::binary) {
    std::ifstream f(chemin, mode);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes a file holding exactly the given bytes.
inline void ecrireFichier(const std::filesystem::path& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
}

// A new path in the temporary folder. Its name comes from the running test and the process, so
// tests run in parallel processes never share one.
inline std::filesystem::path cheminTemporaire(const std::string& suffixe) {
    static int compteur = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nomTest = std::string(test->test_suite_name()) + "_" + test->name();
    for (char& c : nomTest) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return std::filesystem::temp_directory_path() /
           ("facturation_" + std::to_string(getpid()) + "_" + nomTest + "_" +
            std::to_string(++compteur) + suffixe);
}

// A file holding exactly the given bytes, removed at the end of its scope.
class fichierTemporaire {
public:
    explicit fichierTemporaire(const std::string& contenu) : chemin(cheminTemporaire(".txt")) {
        ecrireFichier(chemin, contenu);
    }
    ~fichierTemporaire() {
        std::error_code ignoree;
        std::filesystem::remove(chemin, ignoree);
    }
    fichierTemporaire(const fichierTemporaire&) = delete;
    fichierTemporaire& operator=(const fichierTemporaire&) = delete;

    std::string nom() const { return chemin.string(); }

private:
    std::filesystem::path chemin;
};

// Makes a folder the current one for its scope: the program names a day's files relative to the
// current folder.
class dossierCourant {
public:
    explicit dossierCourant(const std::filesystem::path& dossier)
        : ancien(std::filesystem::current_path()) {
        std::filesystem::current_path(dossier);
    }
    ~dossierCourant() { std::filesystem::current_path(ancien); }
    dossierCourant(const dossierCourant&) = delete;
    dossierCourant& operator=(const dossierCourant&) = delete;

private:
    std::filesystem::path ancien;
};

// An empty folder, removed with all it holds at the end of its scope.
class dossierTemporaire {
public:
    dossierTemporaire() : chemin(cheminTemporaire("")) {
        std::filesystem::create_directory(chemin);
    }
    ~dossierTemporaire() {
        std::error_code ignoree;
        std::filesystem::remove_all(chemin, ignoree);
    }
    dossierTemporaire(const dossierTemporaire&) = delete;
    dossierTemporaire& operator=(const dossierTemporaire&) = delete;

    const std::filesystem::path& nom() const { return chemin; }

    // What the folder holds, by name, in name order.
    std::vector<std::string> contenu() const {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(chemin)) {
            noms.push_back(e.path().filename().string());
        }
        std::sort(noms.begin(), noms.end());
        return noms;
    }

private:
    std::filesystem::path chemin;
};
