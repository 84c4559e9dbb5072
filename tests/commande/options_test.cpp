// The command line read: which request wins, what is an option and what is an operand.

#include "commande/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ligne {
    const char* nom;
    std::vector<std::string> arguments;
    options::demande quoi;
    std::vector<std::string> operandes;
    std::string probleme;
};

using d = options::demande;

const Ligne lignes[] = {
    {"rien", {}, d::dialogue, {}, ""},
    {"deux_dates", {"06-03-12", "06-03-13"}, d::dates, {"06-03-12", "06-03-13"}, ""},
    {"aide_longue", {"--help"}, d::aide, {}, ""},
    {"aide_courte_avant_une_date", {"-h", "06-03-12"}, d::aide, {"06-03-12"}, ""},
    {"version", {"--version"}, d::version, {}, ""},
    {"aide_avant_version", {"--version", "--help"}, d::aide, {}, ""},
    {"verifier", {"--verifier", "a.txt", "b.txt"}, d::verifier, {"a.txt", "b.txt"}, ""},
    {"verifier_court_apres_ses_fichiers", {"a.txt", "-c"}, d::verifier, {"a.txt"}, ""},
    {"verifier_sans_fichier",
     {"-c"},
     d::erreur,
     {},
     "--verifier attend au moins un fichier de ventes"},
    {"inconnue_apres_aide", {"--help", "--aide"}, d::erreur, {}, "option inconnue: --aide"},
    {"v_n_est_pas_une_option", {"-v"}, d::erreur, {}, "option inconnue: -v"},
    {"valeur_collee", {"--verifier=a.txt"}, d::erreur, {}, "option inconnue: --verifier=a.txt"},
    {"tiret_seul_est_une_date", {"-"}, d::dates, {"-"}, ""},
    {"fin_des_options", {"--", "-c", "--help"}, d::dates, {"-c", "--help"}, ""},
    {"fichier_apres_fin_des_options", {"-c", "--", "-x.txt"}, d::verifier, {"-x.txt"}, ""},
    {"tiret_tiret_seul", {"--"}, d::dialogue, {}, ""},
    {"date_vide",
     {"06-03-12", ""},
     d::erreur,
     {"06-03-12", ""},
     "une date vide ne designe aucun fichier de ventes"},
};

class Options : public ::testing::TestWithParam<Ligne> {};

TEST_P(Options, Lue) {
    const Ligne& l = GetParam();
    const options o(l.arguments);
    EXPECT_EQ(o.quoi, l.quoi);
    if (l.quoi != d::erreur || !l.operandes.empty()) {
        EXPECT_EQ(o.operandes, l.operandes);
    }
    EXPECT_EQ(o.probleme, l.probleme);
}

INSTANTIATE_TEST_SUITE_P(LigneDeCommande, Options, ::testing::ValuesIn(lignes),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
