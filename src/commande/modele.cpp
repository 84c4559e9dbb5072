#include "commande/modele.h"

#include "fichiersDuJour.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <system_error>

bool estModele(std::string_view date) { return date.find_first_of("*?") != std::string_view::npos; }

bool correspond(std::string_view modele, std::string_view texte) {
    // One pass with a step back to the last star: a star that took too little takes one more
    // character. Linear in practice, at worst the product of the two lengths.
    std::size_t m = 0;
    std::size_t t = 0;
    std::size_t etoile = std::string_view::npos;
    std::size_t repriseTexte = 0;
    while (t < texte.size()) {
        if (m < modele.size() && (modele[m] == '?' || modele[m] == texte[t])) {
            ++m;
            ++t;
        } else if (m < modele.size() && modele[m] == '*') {
            etoile = m++;
            repriseTexte = t;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            t = ++repriseTexte;
        } else {
            return false;
        }
    }
    while (m < modele.size() && modele[m] == '*') {
        ++m;
    }
    return m == modele.size();
}

namespace {

// The names of the folder's entries that are not folders, in the order of their names; none when
// the folder cannot be read.
std::vector<std::string> nomsDeFichiers(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    std::error_code erreur;
    const std::filesystem::directory_iterator finDossier;
    for (std::filesystem::directory_iterator i(dossier, erreur); !erreur && i != finDossier;
         i.increment(erreur)) {
        std::error_code ignoree;
        if (i->is_directory(ignoree)) {
            continue;
        }
        try {
            noms.push_back(i->path().filename().string());
        } catch (const std::system_error&) {
            // A Windows name that the program's code page cannot write: nothing could open it.
        }
    }
    std::ranges::sort(noms);
    return noms;
}

} // namespace

std::vector<std::string> datesCorrespondantes(std::string_view modele,
                                              const std::filesystem::path& dossier) {
    std::vector<std::string> dates;
    for (const std::string& nom : nomsDeFichiers(dossier)) {
        // A date is never empty: "vente.txt" stands for none.
        std::optional<std::string> date = dateDuNomDeVentes(nom);
        if (date && !date->empty() && correspond(modele, *date)) {
            dates.push_back(std::move(*date));
        }
    }
    const std::vector<std::size_t> ordre =
        ordreDuCalendrier(std::vector<std::string_view>(dates.begin(), dates.end()));
    std::vector<std::string> rangees;
    rangees.reserve(dates.size());
    for (const std::size_t i : ordre) {
        rangees.push_back(std::move(dates[i]));
    }
    return rangees;
}

std::vector<std::string> fichiersCorrespondants(const std::string& modele) {
    // The folder, as written, ends at the last separator.
    const std::string dossier = modele.substr(0, debutDuNom(modele));
    const std::string_view modeleNom = std::string_view(modele).substr(dossier.size());
    std::vector<std::string> fichiers;
    for (const std::string& nom : nomsDeFichiers(dossier.empty() ? "." : dossier)) {
        if (correspond(modeleNom, nom)) {
            fichiers.push_back(dossier + nom);
        }
    }
    return fichiers;
}

std::vector<dateDemandee> datesDemandees(const std::vector<std::string>& operandes,
                                         std::ostream& avertissements) {
    std::vector<dateDemandee> dates;
    std::set<std::string> prises;
    std::set<std::string> signalees;
    const auto prendre = [&](const std::string& date) {
        if (prises.insert(date).second) {
            dates.push_back({date});
        } else if (signalees.insert(date).second) {
            avertissements << date << ": attention: date nommee plusieurs fois, prise une fois\n";
        }
    };
    for (const std::string& operande : operandes) {
        if (!estModele(operande)) {
            prendre(operande);
            continue;
        }
        const std::vector<std::string> trouvees = datesCorrespondantes(operande);
        if (trouvees.empty()) {
            dates.push_back({operande, true});
        }
        for (const std::string& date : trouvees) {
            prendre(date);
        }
    }
    return dates;
}
