#include "commande/messagesGroupes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>
#include <string>

namespace {

// Standard error as the diagnostics see it: every call that hands it bytes is counted.
class sortieComptee : public std::streambuf {
public:
    std::string recu;
    int ecritures = 0;
    bool refuse = false;

protected:
    int_type overflow(int_type c) override {
        if (refuse) {
            return traits_type::eof();
        }
        ++ecritures;
        recu += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (refuse) {
            return 0;
        }
        ++ecritures;
        recu.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

// A checker's line, in the pieces it is written in.
void diagnostic(std::ostream& os, int ligne) {
    os << "vente06-03-12.txt:" << ligne << ':' << 5 << ": attention: " << "description"
       << " trop longue" << '\n';
}

TEST(MessagesGroupes, HandsTheSameBytesOverInFewWrites) {
    sortieComptee compte;
    std::ostream erreur(&compte);
    std::string attendu;
    {
        messagesGroupes diagnostics(erreur);
        for (int i = 1; i <= 5000; ++i) {
            diagnostic(diagnostics, i);
            attendu += "vente06-03-12.txt:" + std::to_string(i) +
                       ":5: attention: description trop longue\n";
        }
        // Nothing reaches standard error a piece at a time.
        EXPECT_LT(compte.ecritures, 10);
    }
    EXPECT_EQ(compte.recu, attendu);
    // About 270 KB in blocks of 64 KiB.
    EXPECT_LE(compte.ecritures, 6);
}

TEST(MessagesGroupes, AFlushHandsEverythingOver) {
    sortieComptee compte;
    std::ostream erreur(&compte);
    messagesGroupes diagnostics(erreur);
    diagnostic(diagnostics, 7);
    EXPECT_EQ(compte.recu, "");
    diagnostics.flush();
    EXPECT_EQ(compte.recu, "vente06-03-12.txt:7:5: attention: description trop longue\n");
}

TEST(MessagesGroupes, AFailedWriteFailsTheStream) {
    sortieComptee compte;
    compte.refuse = true;
    std::ostream erreur(&compte);
    messagesGroupes diagnostics(erreur);
    diagnostic(diagnostics, 7);
    EXPECT_FALSE(diagnostics.flush());
}

} // namespace
