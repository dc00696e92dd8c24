// Exceptions and the text/number conversions that the game's handlers rely on.
#pragma once

#include "platform/texts.h"

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

// The base of every exception the form framework shows in its error box. The message is UTF-8,
// in the chosen language: a player's text is resolved once, as the exception is made. A screen
// reader reads the spoken form in the box in its place, when there is one: the same message in
// words a voice can say.
class Exception : public std::exception {
public:
    explicit Exception(const TText& message, const TText& spoken = {});
    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return MessageText; }
    const std::string& Spoken() const noexcept { return SpokenText; }

private:
    std::string MessageText;
    std::string SpokenText;
};

// Raised by StrToInt for a text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Accepts optional leading spaces (U+0020 only), at most one '+' or '-', then either decimal
// digits whose value lies in the 32-bit signed range, or after "$", "x", "X", "0x" or "0X"
// hexadecimal digits (either case) whose value fits in 32 bits, the bits read as a signed value.
// Leading zeros are allowed; the digits must run to the end of the text. Anything else raises
// EConvertError with "'<text>' は整数ではありません", in the chosen language.
std::int32_t StrToInt(const std::string& text);

std::string IntToStr(std::int64_t value);

} // namespace platform
