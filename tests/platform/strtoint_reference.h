// A second reading of StrToInt's grammar, written apart from the real one, for the differential
// tests: it splits the text into its parts first and only then reads a value from the digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

__extension__ typedef __int128 Wide;

inline bool IsDecimal(char c) {
    return std::string_view("0123456789").find(c) != std::string_view::npos;
}

inline int HexDigit(char c) {
    const std::string_view digits = "0123456789abcdef0123456789ABCDEF";
    const std::size_t at = digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at % 16);
}

// The value the text stands for, or nothing when it is not an integer.
inline std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    int sign = 1;
    if (text.front() == '-' || text.front() == '+') {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    bool hex = false;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.substr(0, prefix.size()) == prefix) {
            hex = true;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Leading zeros carry no value; what is left must be short enough for a 128-bit sum.
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::string_view significant = firstSignificant == std::string_view::npos
                                             ? std::string_view()
                                             : text.substr(firstSignificant);
    for (const char c : text) {
        if (hex ? HexDigit(c) < 0 : !IsDecimal(c)) {
            return std::nullopt;
        }
    }
    if (significant.size() > 20) {
        return std::nullopt;
    }
    Wide value = 0;
    for (const char c : significant) {
        value = value * (hex ? 16 : 10) + (hex ? HexDigit(c) : c - '0');
    }
    if (hex) {
        if (value > 0xFFFFFFFFll) {
            return std::nullopt;
        }
        // The 32 bits as a signed number, then the sign, wrapping within 32 bits.
        Wide signedValue = value >= 0x80000000ll ? value - (Wide(1) << 32) : value;
        signedValue *= sign;
        if (signedValue > 2147483647) {
            signedValue -= Wide(1) << 32;
        }
        return static_cast<std::int32_t>(signedValue);
    }
    value *= sign;
    if (value < -2147483648ll || value > 2147483647) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

inline std::string RejectionMessage(const std::string& text) {
    return "'" + text + "' は整数ではありません";
}

} // namespace reference
