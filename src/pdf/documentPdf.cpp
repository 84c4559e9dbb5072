#include "pdf/documentPdf.h"

#include <string>

namespace {

// Objects 1 to 3; page k (from 0) is object 4 + 2k, its text 5 + 2k.
constexpr std::size_t catalogue = 1;
constexpr std::size_t arbre = 2;
constexpr std::size_t police = 3;
constexpr std::size_t premierePage = 4;

// The geometry, in points. Courier's characters are 0.6 of its size wide: at 11 points, 79
// columns take 521.4 points, centred on the page's 612 with margins of 45 points that every
// printer prints; 56 lines of 12 points from 54 points below the top, and the foot 42 points
// above the bottom.
constexpr const char* taille = "11";
constexpr const char* interligne = "12";
constexpr const char* gauche = "45";
constexpr const char* premiereLigne = "738";
constexpr const char* ligneDuPied = "42";

std::string reference(std::size_t n) { return std::to_string(n) + " 0 R"; }

// A PDF literal string: its bytes as they are, but for the three that the syntax reserves.
std::string chaine(std::string_view texte) {
    std::string s = "(";
    for (const char c : texte) {
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
        }
        s += c;
    }
    return s + ")";
}

} // namespace

documentPdf::documentPdf(std::ostream& sortie) : sortie(sortie), debuts(premierePage, 0) {
    // The second line's bytes above 127 tell a transfer program that the file is binary.
    ecrire("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void documentPdf::ecrire(std::string_view octets) {
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    position += octets.size();
}

void documentPdf::commencerObjet(std::size_t n) {
    if (debuts.size() <= n) {
        debuts.resize(n + 1, 0);
    }
    debuts[n] = position;
    ecrire(std::to_string(n) + " 0 obj\n");
}

void documentPdf::ajouterPage(const std::vector<std::string>& lignes, std::string_view pied) {
    const std::size_t objet = premierePage + 2 * pages;
    ++pages;
    std::string texte = std::string("BT\n/F1 ") + taille + " Tf\n" + interligne + " TL\n" + gauche +
                        " " + premiereLigne + " Td\n";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0) {
            texte += "T*\n";
        }
        if (!lignes[i].empty()) {
            texte += chaine(lignes[i]) + " Tj\n";
        }
    }
    texte += std::string("ET\nBT\n/F1 ") + taille + " Tf\n" + gauche + " " + ligneDuPied +
             " Td\n" + chaine(pied) + " Tj\nET\n";

    commencerObjet(objet);
    ecrire("<< /Type /Page /Parent " + reference(arbre) + " /Contents " + reference(objet + 1) +
           " >>\nendobj\n");
    commencerObjet(objet + 1);
    ecrire("<< /Length " + std::to_string(texte.size()) + " >>\nstream\n");
    ecrire(texte);
    ecrire("endstream\nendobj\n");
}

void documentPdf::terminer() {
    commencerObjet(catalogue);
    ecrire("<< /Type /Catalog /Pages " + reference(arbre) + " >>\nendobj\n");
    commencerObjet(police);
    ecrire("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>\n"
           "endobj\n");
    commencerObjet(arbre);
    ecrire("<< /Type /Pages /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
           reference(police) + " >> >>\n/Count " + std::to_string(pages) + "\n/Kids [");
    for (std::size_t k = 0; k < pages; ++k) {
        ecrire(k % 10 == 0 ? "\n" : " ");
        ecrire(reference(premierePage + 2 * k));
    }
    ecrire("\n]\n>>\nendobj\n");

    const std::uint64_t table = position;
    ecrire("xref\n0 " + std::to_string(debuts.size()) + "\n0000000000 65535 f \n");
    for (std::size_t n = 1; n < debuts.size(); ++n) {
        const std::string debut = std::to_string(debuts[n]);
        ecrire(std::string(debut.size() < 10 ? 10 - debut.size() : 0, '0') + debut +
               " 00000 n \n");
    }
    ecrire("trailer\n<< /Size " + std::to_string(debuts.size()) + " /Root " +
           reference(catalogue) + " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
}
