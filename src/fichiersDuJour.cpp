/*
 * Builds the names of a day's files from a date as typed, finds the date back in a sales file's
 * name, and orders dd-mm-yy dates as the calendar does. jourAuCalendrier turns each date into a
 * yymmdd number that ordreDuCalendrier sorts by. debutDuNom finds where a path's last part starts,
 * by the platform's separators.
 */
#include "fichiersDuJour.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace {

constexpr std::string_view debutVentes = "vente";
constexpr std::string_view finVentes = ".txt";

} // namespace

std::string nomFichierVentes(const std::string& date) {
    return std::string(debutVentes) + date + std::string(finVentes);
}

std::string nomFichierFactures(const std::string& date) { return "Facture" + date + ".txt"; }

std::string nomFichierPdf(const std::string& date) { return "Facture" + date + ".pdf"; }

std::optional<std::string> dateDuNomDeVentes(std::string_view nom) {
    const std::string base = std::filesystem::path(nom).filename().string();
    // The size check keeps the length given to substr from going below zero.
    if (base.size() < debutVentes.size() + finVentes.size() || !base.starts_with(debutVentes) ||
        !base.ends_with(finVentes)) {
        return std::nullopt;
    }
    return base.substr(debutVentes.size(), base.size() - debutVentes.size() - finVentes.size());
}

std::optional<int> jourAuCalendrier(std::string_view date) {
    if (date.size() != 8 || date[2] != '-' || date[5] != '-') {
        return std::nullopt;
    }
    int cle = 0;
    // The digits are read year, month, day: "06-03-12" gives 120306.
    for (const std::size_t i : {6, 7, 3, 4, 0, 1}) {
        if (date[i] < '0' || date[i] > '9') {
            return std::nullopt;
        }
        cle = cle * 10 + (date[i] - '0');
    }
    return cle;
}

std::vector<std::size_t> ordreDuCalendrier(const std::vector<std::string_view>& dates) {
    std::vector<std::size_t> ordre(dates.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::vector<int> jours;
    jours.reserve(dates.size());
    for (const std::string_view date : dates) {
        const std::optional<int> jour = jourAuCalendrier(date);
        if (!jour) {
            // A single date not of the store's form leaves the order from iota, the given one.
            return ordre;
        }
        jours.push_back(*jour);
    }
    // A stable sort keeps equal days in their given order; each key is computed once, before the
    // sort.
    std::ranges::stable_sort(ordre, {}, [&jours](std::size_t i) { return jours[i]; });
    return ordre;
}

std::size_t debutDuNom(std::string_view chemin) {
    const std::size_t separateur = chemin.find_last_of(
#ifdef _WIN32
        "/\\:"
#else
        "/"
#endif
    );
    // "a/b.txt" gives 2.
    return separateur == std::string_view::npos ? 0 : separateur + 1;
}
