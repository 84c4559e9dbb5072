// The day's PDF as a file: its bytes are the same on every platform (no CRLF added by a text
// mode), it comes from the invoice file's text, and one that cannot be made leaves the previous
// PDF as it was. What the pages show is checked by qpdf and poppler (essayer-pdf.sh).

#include "outils/fichierTemporaire.h"
#include "pdf/facturePdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

class FacturePdf : public ::testing::Test {
protected:
    const dossierTemporaire dossier;
    const dossierCourant ici{dossier.nom()};
};

const std::string ancienPdf = "%PDF-1.4\nle PDF de la veille\n";

TEST_F(FacturePdf, OctetsSansRetourChariot) {
    // The Windows program's invoice file has CRLF line ends: the PDF has none.
    ecrireFichier("Facture06-03-12.txt", "Magasin (Bonprix)\r\n\f\r\nSommaire\r\n");
    ASSERT_TRUE(ecrireFacturePdf("06-03-12"));
    const std::string pdf = lire("Facture06-03-12.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
    EXPECT_EQ(pdf.find('\r'), std::string::npos);
    EXPECT_NE(pdf.find("(Magasin \\(Bonprix\\)) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("page 2 de 2) Tj"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path("Facture06-03-12.pdf.en-cours")));
}

TEST_F(FacturePdf, SansFichierDeFacturesLAncienGarde) {
    ecrireFichier("Facture06-03-12.pdf", ancienPdf);
    EXPECT_FALSE(ecrireFacturePdf("06-03-12"));
    EXPECT_EQ(lire("Facture06-03-12.pdf"), ancienPdf);
}

#ifndef _WIN32
// The report writes into a named pipe as into any file; reading it back would wait forever.
TEST_F(FacturePdf, FichierDeFacturesTubeNommeSansAttente) {
    ASSERT_EQ(::mkfifo("Facture06-03-12.txt", 0600), 0);
    ecrireFichier("Facture06-03-12.pdf", ancienPdf);
    EXPECT_FALSE(ecrireFacturePdf("06-03-12"));
    EXPECT_EQ(lire("Facture06-03-12.pdf"), ancienPdf);
}
#endif

TEST_F(FacturePdf, DossierAuNomDuPdfGarde) {
    ecrireFichier("Facture06-03-12.txt", "Sommaire\n");
    fs::create_directory("Facture06-03-12.pdf");
    EXPECT_FALSE(ecrireFacturePdf("06-03-12"));
    EXPECT_TRUE(fs::is_directory("Facture06-03-12.pdf"));
    EXPECT_TRUE(fs::is_empty("Facture06-03-12.pdf"));
    EXPECT_FALSE(fs::exists(fs::path("Facture06-03-12.pdf.en-cours")));
}

TEST_F(FacturePdf, AncienRemplace) {
    ecrireFichier("Facture06-03-12.txt", "Sommaire\n");
    ecrireFichier("Facture06-03-12.pdf", ancienPdf);
    ASSERT_TRUE(ecrireFacturePdf("06-03-12"));
    const std::string pdf = lire("Facture06-03-12.pdf");
    EXPECT_NE(pdf, ancienPdf);
    EXPECT_NE(pdf.find("(Sommaire) Tj"), std::string::npos);
}

} // namespace
