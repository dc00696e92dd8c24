// StrToInt against its grammar, case by case and against an independent reading of it.
#include "platform/sysutils.h"
#include "tests/platform/strtoint_reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

using platform::EConvertError;
using platform::StrToInt;

namespace {

// One row of the table: the text handed to StrToInt and the value it must give, or nullopt when it
// must throw EConvertError.
struct Case {
    std::string Text;
    std::optional<std::int32_t> Value; // nothing: rejected
};

// Every rule, and the edges of each: the range ends, the prefixes, signs, spaces and digits.
const Case Cases[] = {
    {"0", 0},
    {"8", 8},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"+2147483648", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"00012", 12},
    {"-0", 0},
    {"0000000000000000000000000000002147483647", 2147483647},
    {"+8", 8},
    {"-8", -8},
    {"+-1", std::nullopt},
    {"-+1", std::nullopt},
    {"--1", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {" ", std::nullopt},
    {" 8", 8},
    {"   -8", -8},
    {"8 ", std::nullopt},
    {"- 8", std::nullopt},
    {"\t8", std::nullopt},
    {"\n8", std::nullopt},
    {"1.0", std::nullopt},
    {"1e3", std::nullopt},
    {"８", std::nullopt},
    {std::string("8\0", 2), std::nullopt},
    {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"0x80000000", INT32_MIN},
    {"$100000000", std::nullopt},
    {"$00000000FF", 255},
    {"$ff", 255},
    {"$Ff", 255},
    {"x10", 16},
    {"X10", 16},
    {"0x10", 16},
    {"0X1f", 31},
    {"-$1", -1},
    {"+$7F", 127},
    {"-0x5", -5},
    {" $8", 8},
    {"$8", 8},
    // Negating the lowest value wraps to itself in 32 bits rather than overflowing.
    {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"x", std::nullopt},
    {"-$", std::nullopt},
    {"$-1", std::nullopt},
    {"$ 1", std::nullopt},
    {"0x-1", std::nullopt},
    {"$G", std::nullopt},
    {"00x10", std::nullopt},
    {"0$10", std::nullopt},
    {"10x", std::nullopt},
    {"FF", std::nullopt},
    {"$0x10", std::nullopt},
};

// Turns a rejection into nullopt so that StrToInt and the reference can both be compared with the
// table's optionals by EXPECT_EQ. Only EConvertError is caught, so any other exception still
// reaches the test and fails it.
std::optional<std::int32_t> Parsed(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

// The message quotes the text, so a failing row can be told apart among the many.
TEST(StrToInt, FollowsTheGrammar) {
    for (const Case& c : Cases) {
        EXPECT_EQ(Parsed(c.Text), c.Value) << "text '" << c.Text << "'";
    }
}

// The reference must meet the same table. The exhaustive comparison below then rests on a reading
// that agrees with every case written by hand.
TEST(StrToInt, ReferenceAgreesWithTheTable) {
    for (const Case& c : Cases) {
        EXPECT_EQ(reference::ParseInteger(c.Text), c.Value) << "text '" << c.Text << "'";
    }
}

// The texts include a trailing space, a full-width digit and the empty string. The message must
// quote each exactly as typed, with nothing trimmed or converted, and Message() must give the same
// text as what().
TEST(StrToInt, RejectionQuotesTheTextAsTyped) {
    for (const std::string text : {"8 ", "８", "", " -x"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' は整数ではありません");
            EXPECT_EQ(error.Message(), error.what());
        }
    }
}

// One throw is checked against both bases, so a handler for either platform::Exception or
// std::exception also catches a conversion error.
TEST(StrToInt, ConversionErrorIsAnException) {
    EXPECT_THROW(StrToInt("x"), platform::Exception);
    EXPECT_THROW(StrToInt("x"), std::exception);
}

// Every text of up to four characters from the grammar's alphabet, then longer random ones:
// both readings must give the same value or both reject with the same message.
TEST(StrToInt, AgreesWithTheReferenceOnEveryShortText) {
    // The 17 characters cover spaces, both signs, each prefix letter, the digits at the edges, hex
    // letters in both cases, the non-hex g and a dot.
    const std::string alphabet = " +-$xX0189aAfFgG.";
    // An accepted text must carry the reference's value. A rejected one must be rejected by the
    // reference too, with the same message.
    auto check = [](const std::string& text) {
        const std::optional<std::int32_t> expected = reference::ParseInteger(text);
        try {
            const std::int32_t value = StrToInt(text);
            ASSERT_EQ(std::optional<std::int32_t>(value), expected) << "text '" << text << "'";
        } catch (const EConvertError& error) {
            ASSERT_FALSE(expected.has_value()) << "text '" << text << "' rejected";
            ASSERT_EQ(error.Message(), reference::RejectionMessage(text));
        }
    };
    std::string text;
    // Checks the current text, then extends it by each alphabet character in turn and recurses.
    // pop_back restores the text for the next sibling. all(4) visits 1 + 17 + 289 + 4913 + 83521 =
    // 88741 texts, the empty one included.
    std::function<void(std::size_t)> all = [&](std::size_t length) {
        check(text);
        if (length == 0) {
            return;
        }
        for (const char c : alphabet) {
            text.push_back(c);
            all(length - 1);
            text.pop_back();
        }
    };
    all(4);

    // Long texts near the range ends: spaces, a sign, a prefix, many leading zeros, digits.
    std::mt19937 random(12345);
    const char* signs[] = {"", "+", "-"};
    const char* prefixes[] = {"", "$", "x", "X", "0x", "0X"};
    const std::string digits = "0123456789abcdefABCDEF";
    // The fixed seed gives the same 50000 texts on every run. Up to 2 spaces, up to 11 zeros and
    // up to 10 digits reach past 10 decimal and 8 hex digits.
    for (int i = 0; i < 50000; ++i) {
        const std::size_t prefix = random() % 6;
        std::string longer = std::string(random() % 3, ' ') + signs[random() % 3] +
                             prefixes[prefix] + std::string(random() % 12, '0');
        const std::size_t count = random() % 11;
        for (std::size_t k = 0; k < count; ++k) {
            // Prefix 0 is no prefix, so only the 10 decimal digits are drawn. Any other prefix
            // draws from all 22 hex characters.
            longer += digits[random() % (prefix == 0 ? 10 : digits.size())];
        }
        check(longer);
    }
}

TEST(IntToStr, WritesDecimal) {
    EXPECT_EQ(platform::IntToStr(0), "0");
    // The argument is a 64-bit value, so both 32-bit and 64-bit minima must come out whole.
    EXPECT_EQ(platform::IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(platform::IntToStr(INT64_MIN), "-9223372036854775808");
}
