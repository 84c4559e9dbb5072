#pragma once

#include <cstdint>
#include <string>

class fichier;

// The customer categories that set an article's discount, as facture::categorieClient gives them.
inline constexpr std::int32_t categorieVip = 2;
inline constexpr std::int32_t categorieMembre = 1;
inline constexpr std::int32_t categorieNonMembre = 0;

// One line of an invoice: read from the sales file, with its discount worked out at once from
// the customer's category and the selection mark.
class article {
public:
    // Nothing read yet.
    article() = default;
    // Reads the article line, then works out its amounts. Any categorie other than categorieVip
    // and categorieMembre is a non-member's.
    article(fichier& lecteur, std::int32_t categorie);
    // The same read, each field through lireChamp(field, its place in the line), so that a walk
    // can look at each one. Defined with the file's layout (disposition.h).
    template <typename LireChamp> void lireChamps(std::int32_t categorie, LireChamp&& lireChamp);

    // The amounts of the fields as read, for the customer's category.
    void calculer(std::int32_t categorie);

    // Discount rate for a customer category and a selection mark ('s' alone marks the selection).
    static float taux(std::int32_t categorie, char selection);

    // As new, nothing read, but the description keeps its room. Member by member: an assignment
    // of a new article costs the walk a tenth more a line.
    void effacer() {
        sousTotal = tauxRabais = total = prix = 0;
        numero = quantite = 0;
        description.clear();
        selection = '\0';
    }

    bool operator==(const article&) const = default;

    float sousTotal = 0;
    float tauxRabais = 0;
    float total = 0;
    std::int32_t numero = 0;
    std::string description;
    std::int32_t quantite = 0;
    float prix = 0;
    char selection = '\0';
};
