// The command line read: which request wins, what is an option and what is an operand, and what
// is said of a wrong one.

#include "commande/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and what reading it must give; csv and pdf default to false, so only the rows
// that expect either flag set spell out the trailing fields, and an empty probleme means no
// message is expected.
struct Ligne {
    // Also serves as the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // every nom must be unique and use only letters, digits and underscores, as googletest
    // requires of names.
    const char* nom;
    std::vector<std::string> arguments;
    options::demande quoi;
    // The operands left once the options are taken out, in the order they came: {"a.txt", "-c"}
    // leaves {"a.txt"}, and {"--", "-c", "--help"} leaves {"-c", "--help"}.
    std::vector<std::string> operandes;
    std::string probleme;
    bool csv = false;
    bool pdf = false;
};

using d = options::demande;

// Options may come before or after their operands and the last request does not simply win: help
// beats version, and any unknown option turns the whole line into an error, even after --help.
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
    {"point_d_interrogation", {"-?"}, d::erreur, {}, "option inconnue: -?"},
    {"valeur_collee",
     {"--verifier=a.txt"},
     d::erreur,
     {},
     "l'option --verifier ne prend pas de valeur: --verifier=a.txt"},
    {"valeur_collee_a_un_prefixe",
     {"--som=oui", "06-03-12"},
     d::erreur,
     {},
     "l'option --sommaire ne prend pas de valeur: --som=oui"},
    {"valeur_collee_a_une_option_sans_lettre",
     {"--csv=;"},
     d::erreur,
     {},
     "l'option --csv ne prend pas de valeur: --csv=;"},
    {"inconnue_avec_valeur", {"--bidon=2"}, d::erreur, {}, "option inconnue: --bidon=2"},
    {"tiret_seul_est_une_date", {"-"}, d::dates, {"-"}, ""},
    {"fin_des_options", {"--", "-c", "--help"}, d::dates, {"-c", "--help"}, ""},
    {"fichier_apres_fin_des_options", {"-c", "--", "-x.txt"}, d::verifier, {"-x.txt"}, ""},
    {"tiret_tiret_seul", {"--"}, d::dialogue, {}, ""},
    {"date_vide",
     {"06-03-12", ""},
     d::erreur,
     {"06-03-12", ""},
     "une date vide ne designe aucun fichier de ventes"},
    // Prefixes of long options, as GNU programs take them.
    {"prefixe_de_verifier", {"--verif", "a.txt"}, d::verifier, {"a.txt"}, ""},
    {"prefixe_de_version", {"--vers"}, d::version, {}, ""},
    {"prefixe_d_une_lettre", {"--s", "06-03-12"}, d::sommaire, {"06-03-12"}, ""},
    {"prefixe_ambigu",
     {"--ver", "a.txt"},
     d::erreur,
     {},
     "option ambigue: --ver (--version, --verifier)"},
    {"prefixe_trop_long", {"--verifierx"}, d::erreur, {}, "option inconnue: --verifierx"},
    // Bundled short options.
    {"groupees_aide", {"-sh", "06-03-12"}, d::aide, {"06-03-12"}, ""},
    {"groupees_verifier_et_sommaire",
     {"-cs", "a.txt"},
     d::erreur,
     {},
     "--verifier et --sommaire ne vont pas ensemble"},
    {"inconnue_au_milieu_d_un_groupe", {"-sxh"}, d::erreur, {}, "option inconnue: -x"},
    {"inconnue_groupee_apres_une_longue",
     {"--help", "-xs"},
     d::erreur,
     {},
     "option inconnue: -x"},
    // The period's table.
    {"sommaire", {"--sommaire", "06-03-12", "*-03-12"}, d::sommaire, {"06-03-12", "*-03-12"}, ""},
    {"sommaire_apres_ses_dates", {"06-03-12", "07-03-12", "-s"}, d::sommaire,
     {"06-03-12", "07-03-12"}, ""},
    {"sommaire_csv", {"--csv", "06-03-12", "-s"}, d::sommaire, {"06-03-12"}, "", true},
    {"sommaire_sans_date", {"-s"}, d::erreur, {}, "--sommaire attend au moins une date"},
    {"sommaire_date_vide",
     {"-s", ""},
     d::erreur,
     {""},
     "une date vide ne designe aucun fichier de ventes"},
    {"csv_sans_sommaire",
     {"--csv", "06-03-12"},
     d::erreur,
     {},
     "--csv ne va qu'avec --sommaire",
     true},
    {"csv_avec_verifier",
     {"-c", "--csv", "a.txt"},
     d::erreur,
     {},
     "--csv ne va qu'avec --sommaire",
     true},
    // The invoices as pages.
    {"pdf", {"--pdf", "06-03-12"}, d::dates, {"06-03-12"}, "", false, true},
    {"pdf_court_apres_un_modele", {"*-03-12", "-p"}, d::dates, {"*-03-12"}, "", false, true},
    {"pdf_sans_date", {"-p"}, d::erreur, {}, "--pdf attend au moins une date", false, true},
    {"pdf_avec_sommaire",
     {"-ps", "06-03-12"},
     d::erreur,
     {},
     "--pdf ne va qu'avec des dates de rapports",
     false,
     true},
    {"pdf_avec_verifier",
     {"--pdf", "-c", "a.txt"},
     d::erreur,
     {},
     "--pdf ne va qu'avec des dates de rapports",
     false,
     true},
};

// Value-parameterised fixture: each element of lignes becomes one run of Lue.
class Options : public ::testing::TestWithParam<Ligne> {};

TEST_P(Options, Lue) {
    const Ligne& l = GetParam();
    // The vector holds only the arguments, with no program name before them, so the first element
    // is already read as an option or an operand.
    const options o(l.arguments);
    EXPECT_EQ(o.quoi, l.quoi);
    // Operands are compared unless the line is an error listing none; rows such as date_vide and
    // sommaire_date_vide list theirs and so are checked, while the other error rows leave what was
    // gathered unchecked.
    if (l.quoi != d::erreur || !l.operandes.empty()) {
        EXPECT_EQ(o.operandes, l.operandes);
    }
    EXPECT_EQ(o.probleme, l.probleme);
    // The flags are compared even on errors: csv_sans_sommaire expects csv true next to its
    // message, so a flag is set as it is read, before the combination is refused.
    EXPECT_EQ(o.csv, l.csv);
    EXPECT_EQ(o.pdf, l.pdf);
}

// Each case is named after its nom, for example LigneDeCommande/Options.Lue/prefixe_ambigu, rather
// than by its index.
INSTANTIATE_TEST_SUITE_P(LigneDeCommande, Options, ::testing::ValuesIn(lignes),
                         [](const auto& info) { return std::string(info.param.nom); });

// Each command line is read from its start: one read that stopped in the middle of a group of
// short options leaves nothing behind for the next (the tests read many in one process).
TEST(OptionsRelues, UnGroupeInterrompuNeLaisseRien) {
    // The x is met inside the group before s and h are reached, so this read stops partway through
    // the group.
    const options interrompue({"-xsh"});
    ASSERT_EQ(interrompue.quoi, d::erreur);
    // Read right after; a leftover s or h from the interrupted group would turn this into an error
    // or a help request instead of verifier.
    const options suivante({"-c", "a.txt"});
    EXPECT_EQ(suivante.quoi, d::verifier);
    EXPECT_EQ(suivante.operandes, std::vector<std::string>{"a.txt"});
    // A -- in the middle still ends the options for this read: the -s after it is kept as a date,
    // so the request stays dates rather than sommaire.
    const options fin({"06-03-12", "--", "-s"});
    EXPECT_EQ(fin.quoi, d::dates);
    EXPECT_EQ(fin.operandes, (std::vector<std::string>{"06-03-12", "-s"}));
}

} // namespace
