// Exceptions, StrToInt and IntToStr: plain standard C++, so the fuzzer can build it without Qt
// (with texts.cpp).
#include "platform/sysutils.h"

#include "platform/texts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

Exception::Exception(const TText& message, const TText& spoken)
    : MessageText(message.Resolved()), SpokenText(spoken.Resolved()) {}

const char* Exception::what() const noexcept {
    return MessageText.c_str();
}

namespace {

[[noreturn]] void Reject(const std::string& text) {
    //: %1 is the count as typed. The error box adds a full stop.
    throw EConvertError(
        TText(KELVARO_TEXT("Kelvaro", "'%1' は整数ではありません"), {TText::Verbatim(text)}),
        //: The conversion error as a screen reader hears it: %1 is the text as typed, spelled
        //: out where a voice would drop or spell its characters.
        TText(KELVARO_TEXT("Kelvaro", "%1 は せいすうでは ありません"), {SpelledOut(text)}));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size()) {
        Reject(text); // nothing after the spaces, the sign or the prefix
    }

    // The magnitude is checked after every digit against a bound far below 2^64, so no digit
    // count can overflow it, however many leading zeros come first.
    const std::uint64_t base = hex ? 16 : 10;
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            hex ? HexValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0) {
            Reject(text);
        }
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) {
            Reject(text);
        }
    }

    // Hexadecimal digits give 32 bits that are read as a signed value; a sign in front negates
    // that value modulo 2^32, so "-$80000000" is the lowest value itself, as its bits negate to
    // themselves. Unsigned arithmetic keeps every step defined.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

} // namespace platform
