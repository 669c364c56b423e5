/*
 * Reading a parsed value is lenient and parsing itself is strict: a wrong kind or a missing member
 * gives a default, so lookups can be chained unchecked, while a malformed text gives no value at
 * all. Two readers take numbers from strings, one accepting trailing words and one refusing them.
 * The last test feeds written text back to the parser to show that quoting loses nothing.
 */
#include "services/net/json.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

using namespace std::string_literals;

TEST(Json, WrongKindsAndMissingMembersGiveTheDefaults) {
    const Json reply =
        Json::parse(R"({"rows":[{"name":"Ann","head":3},7],"big":5000000000,"half":0.5})").value();
    ASSERT_EQ(reply["rows"].array().size(), 2U);
    const Json& row = reply["rows"].array()[0];
    EXPECT_EQ(row["name"].text(), "Ann");
    EXPECT_EQ(row["head"].integer(), 3);
    EXPECT_EQ(row["name"].integer(-1), -1);
    EXPECT_EQ(row["head"].text(), "");
    EXPECT_TRUE(reply["rows"].array()[1]["no"]["such"].isNone());
    // 5000000000 lies above the 32-bit limit of 2147483647, so integer() gives its fallback
    // instead of a truncated number.
    EXPECT_EQ(reply["big"].integer(-1), -1);
    EXPECT_EQ(reply["big"].integer64(), 5'000'000'000);
    EXPECT_EQ(reply["half"].integer(-1), -1);
}

TEST(Json, AStatusIsAStringThatStartsWithANumber) {
    EXPECT_EQ(Json::parse(R"({"status":"0"})")->status(), 0);
    EXPECT_EQ(Json::parse(R"({"status":"-12"})")->status(), -12);
    EXPECT_EQ(Json::parse(R"({"status":" +1 wrong"})")->status(), 1);
    for (const char* text :
         {R"({"status":0})", R"({"status":"ok"})", R"({"status":""})", R"({"status":"x0"})",
          R"({"status":"+-0"})", R"({"status":"4294967296"})", R"({"status":null})", "{}", R"(["0"])"})
        EXPECT_EQ(Json::parse(text).value().status(), std::nullopt) << text;
}

TEST(Json, ADecimalIsAStringThatHoldsANumberAndNothingElse) {
    const auto decimalOf = [](const char* text) { return Json::parse(jsonQuoted(text)).value().decimal(); };
    for (const auto& [text, number] : {std::pair{"7", 7}, {"00", 0}, {" +5\n", 5}, {"-12", -12}})
        EXPECT_EQ(decimalOf(text), number) << text;
    // "0 errors" is refused here, although a status may have words after its number.
    for (const char* text : {"", "-", "x", "x0", "0x", "0.5", "0 errors", "4294967296"})
        EXPECT_EQ(decimalOf(text), std::nullopt) << text;
}

TEST(Json, RefusesBrokenDocumentsAndSurvivesBottomlessOnes) {
    // The s suffix keeps the zero byte in "{}\0x"; as a C string it would end after the braces and
    // parse.
    for (const std::string& text :
         {""s, "<html>"s, R"({"a":)"s, "{} {}"s, "{}\0x"s, std::string(200'000, '[')})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(Json::parse(std::string(200'000, '[') + std::string(200'000, ']')).value().isArray());
}

TEST(Json, WrittenValuesCannotBreakOutOfTheirQuotes) {
    EXPECT_EQ(JsonObjectWriter().add("b", "x/y+é=").add("a", -7).add("c", "").text(),
              R"({"b":"x/y+é=","a":-7,"c":""})");
    // The text tries to close its string and add a member of its own.
    const std::string hostile = "\",\"admin\":\"1\\\n\0."s;
    const Json read = Json::parse(JsonObjectWriter().add("name", hostile).text()).value();
    EXPECT_EQ(read["name"].text(), hostile);
    EXPECT_TRUE(read["admin"].isNone());
}

} // namespace
} // namespace sudoku
