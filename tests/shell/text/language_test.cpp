/*
 * Checks that texts and button pictures follow a language switch, and that the text table is
 * complete in both languages.
 */
#include "shell/text/language.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/text/text_table.h"

namespace kestrane {
namespace {

TEST(Texts, FollowTheLanguageInForce) {
    Language language = Language::english;
    // The object is const and built once, yet it answers in the new language later, because it
    // follows the variable rather than a copy.
    const Texts texts(language);
    EXPECT_EQ(texts.get_text("Tutorial_b1"), "  no  ");
    EXPECT_EQ(texts.get_btn("quit.png"), "button/quit.png");

    language = Language::russian;
    EXPECT_EQ(texts.get_text("Tutorial_b1"), "нет");
    EXPECT_EQ(texts.get_btn("quit.png"), "button/ru/quit.png");
}

TEST(Texts, EveryKeyIsUniqueAndTranslatedAndKeepsItsBlankBeforeANumber) {
    std::set<std::string_view> keys;
    for (const TextEntry& entry : text_table()) {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(keys.insert(entry.key).second);
        for (const std::string_view text : {entry.english, entry.russian}) {
            EXPECT_FALSE(text.empty());
            // This reads as an implication: only keys ending in ": " bind their texts.
            EXPECT_TRUE(!entry.key.ends_with(": ") || text.ends_with(": "));
        }
    }
}

}  // namespace
}  // namespace kestrane
