#pragma once

#include <array>
#include <ostream>
#include <streambuf>

// Diagnostics on their way to standard error, handed over in blocks of 64 KiB. Standard error is
// unbuffered: a day with a warning on every third customer otherwise costs a write call for each
// record the checker tells of, more than the report's own writes. Everything written is handed
// over when it is flushed or destroyed.
class messagesGroupes final : private std::streambuf, public std::ostream {
public:
    // destination must outlive this stream.
    explicit messagesGroupes(std::ostream& destination);
    ~messagesGroupes() override;
    messagesGroupes(const messagesGroupes&) = delete;
    messagesGroupes& operator=(const messagesGroupes&) = delete;

private:
    std::streambuf::int_type overflow(std::streambuf::int_type c) override;
    int sync() override;
    // Hands the block over; false when the destination refused it.
    bool livrer();

    std::ostream& destination;
    std::array<char, 64 * 1024> bloc{};
};
