// Writes a sales file of N customers on standard output, the same bytes for the same arguments
// on every machine: the pseudo-random sequence is computed here, not taken from <random>, whose
// distributions differ between standard libraries.
//
//   generer CLIENTS [DATE]      (DATE defaults to 06-03-12)

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// splitmix64: small, fast and fully specified.
class suite {
public:
    explicit suite(std::uint64_t graine) : etat(graine) {}

    std::uint64_t suivant() {
        etat += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = etat;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A value in [0, n).
    std::uint32_t jusqua(std::uint32_t n) { return static_cast<std::uint32_t>(suivant() % n); }

private:
    std::uint64_t etat;
};

constexpr std::array<std::string_view, 12> prenoms = {"Jean",     "Marie",    "Luc",   "Sophie",
                                                      "Pierre",   "Julie",    "Marc",  "Isabelle",
                                                      "Francois", "Nathalie", "Andre", "Genevieve"};

constexpr std::array<std::string_view, 12> noms = {
    "Tremblay", "Gagnon", "Roy",    "Cote",  "Bouchard", "Gauthier",
    "Morin",    "Lavoie", "Fortin", "Gagne", "Ouellet",  "Pelletier-Bergeron"};

constexpr std::array<std::string_view, 16> descriptions = {
    "chandail",   "pantalon",  "chaussettes", "bougie",
    "napperon",   "parapluie", "lampe",       "coussin",
    "couverture", "tasse",     "assiettes",   "savon",
    "serviette",  "cadre",     "horloge",     "tapis-de-salle-de-bain"};

void ajouterEntier(std::string& ligne, std::uint64_t valeur) {
    std::array<char, 24> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur).ptr;
    ligne.append(tampon.data(), fin);
}

// A price in cents written with its two decimals: 1234 gives 12.34.
void ajouterPrix(std::string& ligne, std::uint32_t cents) {
    ajouterEntier(ligne, cents / 100);
    ligne += '.';
    ligne += static_cast<char>('0' + cents / 10 % 10);
    ligne += static_cast<char>('0' + cents % 10);
}

template <std::size_t n>
std::string_view choisir(suite& hasard, const std::array<std::string_view, n>& liste) {
    return liste[hasard.jusqua(static_cast<std::uint32_t>(n))];
}

bool lireNombre(const char* texte, std::uint64_t& nombre) {
    const std::string_view vue(texte);
    const auto [fin, erreur] = std::from_chars(vue.data(), vue.data() + vue.size(), nombre);
    return erreur == std::errc{} && fin == vue.data() + vue.size();
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t clients = 0;
    if (argc < 2 || argc > 3 || !lireNombre(argv[1], clients)) {
        std::cerr << "usage: generer CLIENTS [DATE]\n";
        return EXIT_FAILURE;
    }
    const std::string date = argc == 3 ? argv[2] : "06-03-12";

    std::ios::sync_with_stdio(false);
    suite hasard(20120306);
    std::string ligne;
    ligne.reserve(4096);
    ligne = "Ventes du magasin pour le " + date + "\n";

    for (std::uint64_t client = 0; client < clients; ++client) {
        // Statuses: one VIP in five, three members in ten, the rest neither.
        const std::uint32_t tirage = hasard.jusqua(10);
        const std::string_view statut = tirage < 2 ? "vip" : tirage < 5 ? "membre" : "regulier";
        const std::uint32_t lignes = hasard.jusqua(11);

        ajouterEntier(ligne, 1000 + client);
        ligne += ' ';
        ligne += choisir(hasard, prenoms);
        ligne += ' ';
        ligne += choisir(hasard, noms);
        ligne += ' ';
        ligne += statut;
        ligne += ' ';
        ajouterEntier(ligne, lignes);
        ligne += '\n';

        for (std::uint32_t l = 0; l < lignes; ++l) {
            ligne += "  ";
            ajouterEntier(ligne, 1000 + hasard.jusqua(9000));
            ligne += ' ';
            ligne += choisir(hasard, descriptions);
            ligne += ' ';
            // Mostly one digit; now and then two, which moves the rest of the printed line.
            ajouterEntier(ligne,
                          hasard.jusqua(20) == 0 ? 10 + hasard.jusqua(15) : 1 + hasard.jusqua(9));
            ligne += ' ';
            // Mostly under a hundred dollars, some expensive articles.
            ajouterPrix(ligne, hasard.jusqua(10) == 0 ? 10000 + hasard.jusqua(90000)
                                                      : 25 + hasard.jusqua(9975));
            ligne += ' ';
            ligne += hasard.jusqua(10) < 3 ? 's' : 'n';
            ligne += '\n';
        }

        if (ligne.size() >= 3072) {
            std::cout.write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
            ligne.clear();
        }
    }
    std::cout.write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
    std::cout.flush();
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
