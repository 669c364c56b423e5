/*
 * Loads the built country, age and trophy lists and checks that the translations agree with one
 * another in indexes and age limits, that names can be drawn, and that each language has its own
 * sort order. A list that fails to load becomes an empty one, so a missing file shows up as a
 * failed check on size or content.
 */
#include "assets/resources.h"
#include "assets/typesetter.h"
#include "engine/data/plist.h"

#include <gmock/gmock.h>

#include <set>

namespace sudoku {
namespace {

Plist list(const std::string& name) {
    return Plist::load(builtResource("resource/" + name)).value_or(Plist());
}

struct CountryList {
    explicit CountryList(const std::string& file) {
        const Plist countries = list(file);
        for (const Plist& country : countries["language"].array()) {
            names.push_back(country["n"].text());
            // An entry without an index is filed under -1, which the test for index >= 0 then
            // reports. Two entries with the same index leave the map smaller than the list of
            // names.
            nameOfIndex[country["i"].integer().value_or(-1)] = names.back();
        }
    }

    // Each search starts where the last one stopped, so other names may lie between. In a list A,
    // B, C, asking for A, C succeeds; asking for C, A runs to the end and fails.
    bool isInOrder(const std::vector<std::string>& someNames) const {
        auto position = names.begin();
        for (const std::string& name : someNames)
            position = std::find(position, names.end(), name);
        return position != names.end();
    }

    std::vector<std::string> names;
    std::map<std::int64_t, std::string> nameOfIndex;
};

class Countries : public testing::Test {
protected:
    const CountryList english{"language.txt"};
    const CountryList simplified{"language-zh.txt"};
    const CountryList traditional{"language-zh-hk.txt"};
};

TEST_F(Countries, EachComesOnceUnderANameThatCanBeDrawn) {
    Typesetter typesetter;
    for (const CountryList* countries : {&english, &simplified, &traditional}) {
        // Stops here for an empty list, which would pass all the comparisons below.
        ASSERT_GT(countries->names.size(), 240U);
        EXPECT_EQ(countries->nameOfIndex.size(), countries->names.size());
        EXPECT_EQ(std::set(countries->names.begin(), countries->names.end()).size(), countries->names.size());
        for (const auto& [index, name] : countries->nameOfIndex)
            EXPECT_TRUE(index >= 0 && !name.empty() && typesetter.draws(name)) << index << " " << name;
    }
}

TEST_F(Countries, KeepTheirIndexInEveryLanguage) {
    constexpr int germany = 276;
    EXPECT_EQ(english.nameOfIndex.at(germany), "Germany");
    EXPECT_EQ(simplified.nameOfIndex.at(germany), "德国");
    EXPECT_EQ(traditional.nameOfIndex.at(germany), "德國");

    for (const CountryList* translated : {&simplified, &traditional}) {
        // Equal sizes, together with at() throwing on an unknown index, mean that both lists hold
        // the same indexes. A name that equals the English one counts as not translated.
        ASSERT_EQ(translated->nameOfIndex.size(), english.nameOfIndex.size());
        for (const auto& [index, name] : english.nameOfIndex)
            EXPECT_NE(translated->nameOfIndex.at(index), name);
    }
}

TEST_F(Countries, AreSortedAsTheirReadersExpect) {
    EXPECT_TRUE(english.isInOrder({"Afghanistan", "Åland Islands", "Albania", "Germany", "Zimbabwe"}));
    // The first syllables run ai, ba, de, ri, zhong.
    EXPECT_TRUE(simplified.isInOrder({"埃及", "巴西", "德国", "日本", "中国"})) << "by pinyin";
    // The first characters have 4, 8, 10 and 15 strokes up to 德, and 蘇 has more still.
    EXPECT_TRUE(traditional.isInOrder({"日本", "法國", "泰國", "德國", "蘇丹"})) << "by stroke count";
}

TEST(AgeLists, OfferTheSameRangesInEveryLanguage) {
    Typesetter typesetter;
    const auto limitsIn = [&](const std::string& file) {
        const Plist ages = list(file);
        std::vector<std::string> limits;
        for (const Plist& range : ages["age"].array()) {
            EXPECT_TRUE(typesetter.draws(range.text())) << range.text();
            limits.push_back(range.text());
            // Only the digits are compared, since the words around them differ by language: a text
            // like "20 - 29" would leave "2029".
            std::erase_if(limits.back(), [](char c) { return c < '0' || c > '9'; });
        }
        return limits;
    };
    const std::vector<std::string> english = limitsIn("Age.txt");
    // Three lists that all failed to load would be equal, so the English one must have entries,
    // each with at least one digit.
    EXPECT_THAT(english, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ne(""))));
    EXPECT_EQ(limitsIn("Age-zh.txt"), english);
    EXPECT_EQ(limitsIn("Age-zh-hk.txt"), english);
}

TEST(TrophyList, CountsTheTrophiesOfEachTab) {
    // The counts are stored as text, hence "40" and not 40. Comparing whole dictionaries also
    // rejects any further key.
    EXPECT_EQ(list("trophylist.txt"), Plist(Plist::Dict{{"easy", "40"}, {"normal", "100"}, {"hard", "50"}}));
}

} // namespace
} // namespace sudoku
