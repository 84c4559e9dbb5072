#pragma once

// The arithmetic that the records, the summary and the report share: amounts rounded once into
// float, counters that wrap, truncation defined for every value.

#include <cmath>
#include <cstdint>
#include <limits>

// Amounts are held in float but every formula is evaluated in double: operands are widened with
// double{...} and the result is rounded once, by enSimple, when it is stored in its field.
// Keep both visible: a formula written in float rounds every intermediate step and loses cents.
constexpr float enSimple(double calcule) { return static_cast<float>(calcule); }

// An amount as the printouts round it, in cents: a float times 100 is exact in double (24 bits
// times the 7 of 100), so rounding that to a whole number, ties to even, gives the two decimals
// that a stream's fixed-point output writes. The printouts and the period's sums share it, so that
// the sums agree with the invoices to the cent.
inline double enCentimes(float montant) { return std::nearbyint(double{montant} * 100.0); }

// Signed 32-bit sum that wraps modulo 2^32 instead of overflowing.
constexpr std::int32_t sommeModulo(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Truncation toward zero into 64 bits, defined for every value: NaN gives 0 and values beyond
// the range stop at its ends.
inline std::int64_t tronquer(double valeur) {
    constexpr double limite = 9223372036854775808.0; // 2^63
    if (std::isnan(valeur)) {
        return 0;
    }
    if (valeur >= limite) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (valeur < -limite) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(valeur);
}
