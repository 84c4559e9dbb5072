#include "commande/modele.h"

#include <algorithm>
#include <cstddef>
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

std::vector<std::string> datesCorrespondantes(std::string_view modele,
                                              const std::filesystem::path& dossier) {
    const std::string_view debut = "vente";
    const std::string_view fin = ".txt";
    std::vector<std::string> dates;
    std::error_code erreur;
    const std::filesystem::directory_iterator finDossier;
    for (std::filesystem::directory_iterator i(dossier, erreur); !erreur && i != finDossier;
         i.increment(erreur)) {
        std::string nom;
        try {
            nom = i->path().filename().string();
        } catch (const std::system_error&) {
            // A Windows name that the program's code page cannot write: no date can open it.
            continue;
        }
        if (nom.size() <= debut.size() + fin.size() || !nom.starts_with(debut) ||
            !nom.ends_with(fin)) {
            continue;
        }
        std::string date = nom.substr(debut.size(), nom.size() - debut.size() - fin.size());
        std::error_code ignoree;
        if (correspond(modele, date) && !i->is_directory(ignoree)) {
            dates.push_back(std::move(date));
        }
    }
    std::ranges::sort(dates);
    return dates;
}

std::vector<dateDemandee> datesDemandees(const std::vector<std::string>& operandes) {
    std::vector<dateDemandee> dates;
    for (const std::string& operande : operandes) {
        if (!estModele(operande)) {
            dates.push_back({operande});
            continue;
        }
        const std::vector<std::string> trouvees = datesCorrespondantes(operande);
        if (trouvees.empty()) {
            dates.push_back({operande, true});
        }
        for (const std::string& date : trouvees) {
            dates.push_back({date});
        }
    }
    return dates;
}
