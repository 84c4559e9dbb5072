#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names of a day's files, made from the date as typed, in the current folder.

// The sales file: "vente" + date + ".txt".
std::string nomFichierVentes(const std::string& date);

// The invoice file: "Facture" + date + ".txt".
std::string nomFichierFactures(const std::string& date);

// The invoices as pages: "Facture" + date + ".pdf".
std::string nomFichierPdf(const std::string& date);

// The date in a sales file's name (its folder aside), when the name has that form; it may be
// empty ("vente.txt").
std::optional<std::string> dateDuNomDeVentes(std::string_view nom);

// A date of the store's form dd-mm-yy as a number that orders the days as the calendar does
// (yymmdd); none for any other date.
std::optional<int> jourAuCalendrier(std::string_view date);

// Where the last part of a path starts: past its last separator ("/"; on Windows "\\" and a
// drive's ":" too), 0 when it has none.
std::size_t debutDuNom(std::string_view chemin);

// The places of the dates in calendar order, ties in their given order, when every date has the
// store's form; their given order otherwise.
std::vector<std::size_t> ordreDuCalendrier(const std::vector<std::string_view>& dates);
