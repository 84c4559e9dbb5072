#pragma once

#include <cstdint>
#include <string>

class article;
class facture;
class fichier;

// The one walk through a sales file, shared by the report and the checker so that both stop at
// the same place: the six header words, then customer records, each followed by its announced
// article lines, until a read fails. A derived class says what to do at each step; the walk
// itself reads and decides when to stop.
class parcours {
public:
    // Walks the open reader to where its reading stops. date receives the header's sixth word,
    // the date that the invoices show. Returns the number of invoices completed. Does not close
    // the reader.
    std::int32_t parcourir(fichier& entree, std::string& date);

protected:
    ~parcours() = default;

    // After the six header words (date is empty when the header is short).
    virtual void apresEnTete(const std::string& date);
    // After a customer record read without failure, before its article lines.
    virtual void apresClient(facture& leClient);
    // After each article line, read or not; the walk does not add it to the invoice.
    virtual void apresArticle(facture& leClient, const article& leArticle);
    // After the last article line of an invoice that the report prints.
    virtual void apresFacture(facture& leClient);
};
