/*
 * Pins down how numbers, Base64 and JSON are written as text and read back, above all where input
 * is odd: extreme numbers, stray characters, repeated names and very deep nesting.
 */
#include <gtest/gtest.h>

#include "platform/files/base64.h"
#include "platform/files/json.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

TEST(NumberText, WritesAtMostFourteenDigitsAndNoExponent) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004, which fourteen digits shorten to 0.3. Larger
    // whole numbers are filled up with zeros instead of taking an exponent.
    EXPECT_EQ(number_lines({0.1 + 0.2, 100, -1, 1.0 / 3, 1766000000, 1e15}),
              "0.3\n100\n-1\n0.33333333333333\n1766000000\n1000000000000000\n");
    EXPECT_EQ(format_number(-1e20), "-100000000000000000000");
    EXPECT_EQ(format_number(1e308).size(), 309U);
    EXPECT_EQ(format_number(1.25e-9), "0.00000000125");
    EXPECT_EQ(format_number(1e-320), "0");
    // What is too small to write becomes a plain 0, without its minus sign.
    EXPECT_EQ(format_number(-1e-320), "0");
    EXPECT_EQ(format_number(-0.0), "0");
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers) {
    // White space around the number and a leading plus are allowed; anything else left over makes
    // the text no number.
    EXPECT_EQ(parse_number(" +1.5e2\r\n"), 150);
    for (const char* text : {"", "x", "1x", "1 2", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    }
    EXPECT_EQ(whole_number(1.5), std::nullopt);
    EXPECT_EQ(whole_number(1e30), std::nullopt);
}

TEST(TextReader, AFailedReadConsumesWhiteSpaceOnly) {
    TextReader reader("1 -2.5\r\n\n  tag 7\r\nlast");
    EXPECT_EQ(reader.read_number(), 1);
    EXPECT_EQ(reader.read_number(), -2.5);
    // Skips the line ends and the indent but stops before the word, so a second try fails alike
    // and read_line still gets "tag 7" whole.
    EXPECT_EQ(reader.read_number(), std::nullopt);
    EXPECT_EQ(reader.read_number(), std::nullopt);
    EXPECT_EQ(reader.read_line(), "tag 7");
    EXPECT_EQ(reader.read_line(), "last");
    EXPECT_EQ(reader.read_line(), std::nullopt);
}

TEST(Base64, CarriesAnyBytes) {
    // Chosen to bring out + and /, a null byte and the padding: four bytes make eight characters,
    // two of them equals signs.
    const std::string bytes("\xfb\xff\0a", 4);
    EXPECT_EQ(base64_encode(bytes), "+/8AYQ==");
    EXPECT_EQ(base64_decode("+/8A\r\nYQ=="), bytes);
    EXPECT_EQ(base64_decode("+/8A*Q=="), std::nullopt);
}

TEST(Json, KeepsOrderAndSpellsWholeNumbersPlainly) {
    const std::string text = R"({"b":[1,0.5,"a\"я",null,true],"a":{},"c":[]})";
    EXPECT_EQ(Json::parse(text).dump(), text);
}

TEST(Json, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const Json json = Json::parse(R"({"a":1,"b":{"c":2,"c":3},"a":[4]})");
    EXPECT_EQ(json.dump(), R"({"a":[4],"b":{"c":3}})");
    EXPECT_EQ(json["a"][0].number(), 4);
    // x is given 1, 3 and 6 and y 2 and 5: the last values win, yet x stays ahead of y and z.
    EXPECT_EQ(Json::parse(R"({"x":1,"y":2,"x":3,"z":4,"y":5,"x":6})").dump(), R"({"x":6,"y":5,"z":4})");
}

TEST(Json, AnythingMayBeAskedOfAnyValue) {
    const Json json = Json::parse(R"([["12", 7]])");
    EXPECT_EQ(json[0][0].as_number(), 12);
    // number takes only a real JSON number, while as_number also converts text.
    EXPECT_EQ(json[0][0].number(), std::nullopt);
    EXPECT_EQ(json[0][1].as_text(), "7");
    // A missing index or name gives null, which can be asked further, so a chain needs no checks
    // between.
    EXPECT_TRUE(json[3]["name"][1].is_null());
    EXPECT_TRUE(Json::parse("<html>").is_null());
    EXPECT_TRUE(Json::parse("[1e999]").is_null());
    // Nesting this deep must neither exhaust the stack nor be kept in full.
    EXPECT_LT(Json::parse(std::string(50'000, '[') + std::string(50'000, ']')).dump().size(), 1000u);
}

}  // namespace
}  // namespace kestrane
