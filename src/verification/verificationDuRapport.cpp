/*
 * Joins the checker and the report into one walk of the sales file. ouvrir lets the checker open
 * the file, then parcourir walks it once with lesDeux, which passes each record's end to the
 * checker and then to the report. The invoice count the walk returns goes to the checker's
 * terminer.
 */
#include "verification/verificationDuRapport.h"

#include "parcours.h"
#include "rapportImprime.h"

namespace {

// The checker's steps, then the report's: the checker reads each field, finding where it stands.
class lesDeux final : public etapes {
public:
    lesDeux(verification& verificateur, rapportImprime& rapport)
        : verificateur(verificateur), rapport(rapport) {}

    template <typename T> void lire(fichier& entree, T& champ, disposition::sorte s, int indice) {
        // Only the checker reads the field; the report gets the value through the record steps, so
        // each word is taken from the reader once.
        verificateur.lire(entree, champ, s, indice);
    }
    void apresEnTete(const std::string& date) {
        verificateur.apresEnTete(date);
        rapport.apresEnTete(date);
    }
    void apresClient(const facture& leClient) {
        verificateur.apresClient(leClient);
        rapport.apresClient(leClient);
    }
    void apresArticle(const facture& leClient, const article& leArticle) {
        verificateur.apresArticle(leClient, leArticle);
        rapport.apresArticle(leClient, leArticle);
    }
    void apresFacture(const facture& leClient) {
        verificateur.apresFacture(leClient);
        rapport.apresFacture(leClient);
    }

private:
    verification& verificateur;
    rapportImprime& rapport;
};

} // namespace

// The checker opens the file it was made for: the report's.
bool verificationDuRapport::ouvrir(fichier& entree, const std::string&) {
    return verificateur.commencer(entree);
}

void verificationDuRapport::parcourir(fichier& entree, rapportImprime& rapport) {
    lesDeux pas(verificateur, rapport);
    // terminer runs only after the walk has stopped, since it is given the walk's result.
    verificateur.terminer(::parcourir(entree, pas));
}
