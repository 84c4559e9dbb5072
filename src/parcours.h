#pragma once

#include "lecture/fichier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class article;
class facture;

// Where a field of the sales file stands, and the word as the clerk wrote it.
struct champ {
    std::uint64_t ligne = 0;
    // In bytes from the start of the line, from 1.
    std::uint64_t colonne = 0;
    // Offset in the file of the word's first byte.
    std::uint64_t octet = 0;
    // Only whitespace before it on its line, or the first word of the file.
    bool debutLigne = false;
    // Nothing but whitespace was left where the field was expected.
    bool finFichier = false;
    // Up to the next whitespace, its first motMaximum bytes; motCoupe when more followed.
    std::string mot;
    bool motCoupe = false;
    // The reader read the field; entier when that read took the word whole, not its start only.
    bool lu = false;
    bool entier = false;

    static constexpr std::size_t motMaximum = 64;
};

struct enTete {
    champ mots[6];
};
struct ficheClient {
    champ noClient, prenom, nom, statut, nbLignes;
};
struct ligneArticle {
    champ numero, description, quantite, prix, selection;
};

// What the walk asks of a reader's buffer to say where each field stands.
class repere {
public:
    // Offset in the file of the next character the reader gets.
    virtual std::uint64_t position() const = 0;
    // The next characters, not consumed: maximum of them, fewer only at the end of the text.
    virtual std::string_view devant(std::size_t maximum) = 0;

protected:
    ~repere() = default;
};

// The one walk through a sales file, shared by the report and the checker so that both stop at
// the same place: the six header words, then customer records, each followed by its announced
// article lines, until a read fails. A derived class says what to do at each step; the walk
// itself reads and decides when to stop. A step that gives the walk a repere learns, in every
// hook, where each field of the record stands, and where the reading stopped.
class parcours : private fichier::temoin {
public:
    // Walks the open reader to where its reading stops. Returns the number of invoices
    // completed. Does not close the reader.
    std::int32_t parcourir(fichier& entree);

    enum class sorte { enTete, client, article };

protected:
    ~parcours() = default;

    // The buffer of the reader given to parcourir; it must outlive the walk. Without one (a
    // report), the records below stay empty and apresArret is not called.
    void reperer(repere* r) { leRepere = r; }

    // After the six header words (date is empty when the header is short).
    virtual void apresEnTete(const std::string& date);
    // After a customer record read without failure, before its article lines.
    virtual void apresClient(facture& leClient);
    // After each article line, read or not; the walk does not add it to the invoice.
    virtual void apresArticle(facture& leClient, const article& leArticle);
    // After the last article line of an invoice that the report prints.
    virtual void apresFacture(facture& leClient);
    // Where the reading stopped (the normal end of the file included): the record being read,
    // its field (from 0) and the kind of value expected there. Called once, last.
    virtual void apresArret(sorte dans, int indice, fichier::temoin::genre attendu);

    // The records being read or last read, as the file has them.
    const enTete& lieuxEnTete() const { return leEnTete; }
    const ficheClient& lieuxClient() const { return leClient; }
    const ligneArticle& lieuxArticle() const { return leArticle; }
    // The fields of a record in their order.
    static const champ& champDe(const enTete& e, int indice) { return e.mots[indice]; }
    static const champ& champDe(const ficheClient& c, int indice);
    static const champ& champDe(const ligneArticle& a, int indice);

private:
    void avant(fichier& lecteur) override;
    void apres(fichier& lecteur, genre attendu, bool lu) override;
    void commencer(sorte s);
    // The field of the record of that kind at that place, as it is being read.
    champ& champEnLecture(sorte s, int i);

    repere* leRepere = nullptr;
    enTete leEnTete;
    ficheClient leClient;
    ligneArticle leArticle;
    sorte enCours = sorte::enTete;
    int indice = 0;
    champ* courant = nullptr;
    // Line count and the offset where the current line starts, for the bytes skipped so far.
    std::uint64_t ligne = 1;
    std::uint64_t debutDeLigne = 0;
    bool premierMot = true;
    bool arrete = false;
    sorte arretDans = sorte::enTete;
    int arretIndice = 0;
    genre arretGenre = genre::mot;
};
