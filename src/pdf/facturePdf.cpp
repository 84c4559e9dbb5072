#include "pdf/facturePdf.h"

#include "fichierEntier.h"
#include "fichiersDuJour.h"
#include "pdf/documentPdf.h"
#include "pdf/miseEnPage.h"
#include "pdf/winAnsi.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

bool ecrireFacturePdf(const std::string& date) {
    // An invoice file that is a device or a named pipe was written directly and cannot be read
    // back (a pipe would wait for a writer forever).
    const std::string nomTexte = nomFichierFactures(date);
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(nomTexte, erreur)) {
        return false;
    }
    // Binary, so that the Windows program's CRLF reach the page cutter, which takes them as line
    // ends, and a byte 1A is not taken for the end of the file.
    std::ifstream texte(nomTexte, std::ios::binary);
    if (!texte) {
        return false;
    }
    // Every foot says how many pages there are: the text is cut once to count them, once to
    // write them.
    std::size_t pages = 0;
    if (!mettreEnPages(texte, documentPdf::lignesParPage,
                       [&](const std::vector<std::string>&) { ++pages; })) {
        return false;
    }
    texte.clear();
    texte.seekg(0);

    fichierEntier pdf(nomFichierPdf(date));
    pdf.ouvrir(true);
    documentPdf document(pdf.flux());
    std::size_t k = 0;
    std::vector<std::string> lignes;
    const bool lu = mettreEnPages(texte, documentPdf::lignesParPage,
                                  [&](const std::vector<std::string>& page) {
                                      lignes.clear();
                                      for (const std::string& ligne : page) {
                                          lignes.push_back(winAnsi(ligne));
                                      }
                                      ++k;
                                      document.ajouterPage(
                                          lignes, winAnsi(piedDePage(date, k, pages,
                                                                     documentPdf::colonnes)));
                                  });
    document.terminer();
    // A file changed between the two readings would make feet that do not agree.
    if (!lu || k != pages) {
        pdf.flux().setstate(std::ios::failbit);
    }
    return pdf.remplacer();
}
