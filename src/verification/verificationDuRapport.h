#pragma once

#include "rapport.h"
#include "verification/verification.h"

// The checker reading a sales file for a report: one walk, the checker's steps and the report's
// at each record, so that the file is read once. The checker's diagnostics then come out while
// the report is being written rather than before it, which only shows where both reach the same
// place (terminal::sortiesDistinctes).
class verificationDuRapport final : public lectureDuRapport {
public:
    // The checker must outlive this, and be new.
    explicit verificationDuRapport(verification& verificateur) : verificateur(verificateur) {}

    bool ouvrir(fichier& entree, const std::string& nom) override;
    void parcourir(fichier& entree, rapportImprime& rapport) override;

private:
    verification& verificateur;
};
