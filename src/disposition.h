#pragma once

#include "facturation/article.h"
#include "facturation/facture.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

// The sales file's layout, said once for the walk that reads it and the checker that explains
// it: a header of six words, the sixth being the date, then customer records, each followed by
// the article lines it announces. Every field is one word, read as the kind of value that its
// member holds.
namespace disposition {

// The three kinds of record.
enum class sorte { enTete, client, article };
// The kinds of value a field is read as.
enum class genre { mot, entier, nombre, caractere };

inline constexpr int motsEnTete = 6;

// The fields of a customer record and of an article line, in the order of the file.
inline constexpr std::tuple champsClient{&facture::noClient, &facture::prenom, &facture::nom,
                                         &facture::statut, &facture::nbLignes};
inline constexpr std::tuple champsArticle{&article::numero, &article::description,
                                          &article::quantite, &article::prix, &article::selection};

template <typename T> constexpr genre genreDe() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return genre::entier;
    } else if constexpr (std::is_same_v<T, float>) {
        return genre::nombre;
    } else if constexpr (std::is_same_v<T, char>) {
        return genre::caractere;
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return genre::mot;
    }
}

// Reads the fields of record r in the file's order, each through lire(field, index).
template <typename R, typename... M, typename F>
void lire(R& r, const std::tuple<M...>& champs, F&& lire) {
    std::apply(
        [&](auto... membre) {
            int indice = 0;
            (lire(r.*membre, indice++), ...);
        },
        champs);
}

namespace detail {
template <typename C, typename T> T typeDe(T C::*);
template <typename... M> constexpr std::array<genre, sizeof...(M)> genres(std::tuple<M...>) {
    return {genreDe<decltype(typeDe(std::declval<M>()))>()...};
}
template <typename A, typename B> constexpr bool meme(A a, B b) {
    if constexpr (std::is_same_v<A, B>) {
        return a == b;
    } else {
        return false;
    }
}
} // namespace detail

inline constexpr auto genresClient = detail::genres(champsClient);
inline constexpr auto genresArticle = detail::genres(champsArticle);

constexpr int nombreDeChamps(sorte s) {
    switch (s) {
    case sorte::enTete:
        return motsEnTete;
    case sorte::client:
        return static_cast<int>(genresClient.size());
    case sorte::article:
        break;
    }
    return static_cast<int>(genresArticle.size());
}

constexpr genre genreDuChamp(sorte s, int indice) {
    switch (s) {
    case sorte::enTete:
        return genre::mot;
    case sorte::client:
        return genresClient[static_cast<std::size_t>(indice)];
    case sorte::article:
        break;
    }
    return genresArticle[static_cast<std::size_t>(indice)];
}

// Where a member stands among its record's fields, from 0.
template <auto membre> constexpr int place() {
    int trouve = -1;
    const auto chercher = [&](const auto& champs) {
        std::apply(
            [&](auto... m) {
                int indice = 0;
                ((trouve = detail::meme(m, membre) ? indice : trouve, ++indice), ...);
            },
            champs);
    };
    chercher(champsClient);
    chercher(champsArticle);
    return trouve;
}

} // namespace disposition

// The records' reads field by field, here where the fields' order is known.
template <typename LireChamp> void facture::lireChamps(std::int32_t numero, LireChamp&& lireChamp) {
    recommencer(numero);
    disposition::lire(*this, disposition::champsClient, lireChamp);
}

template <typename LireChamp>
void article::lireChamps(std::int32_t categorie, LireChamp&& lireChamp) {
    disposition::lire(*this, disposition::champsArticle, lireChamp);
    // Even after a failed read: the zeros left by the reader give zero amounts.
    calculer(categorie);
}
