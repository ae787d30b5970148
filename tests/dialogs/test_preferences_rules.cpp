// The Preferences dialog's plain decisions: start-up choice, language order, running language,
// the restart question's text and the protected names.
#include "dialogs/preferences_rules.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;
using namespace preferences;
using namespace Qt::Literals::StringLiterals;

TEST(PreferencesRules, StartupActionShownOnlyForExactValues) {
    const std::vector<std::pair<json, QString>> cases = {
        {"lastPlaylist", u"lastPlaylist"_s},
        {"lastChannel", u"lastChannel"_s},
        {"lastMultiView", u"lastMultiView"_s},
        {"none", u"none"_s},
        {"", u"none"_s},
        {"LASTCHANNEL", u"none"_s},
        {"lastStream", u"none"_s},
        {nullptr, u"none"_s},
        {5, u"none"_s},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shown_startup_action(stored), shown) << stored.dump();
}

TEST(PreferencesRules, ChosenStartupActionTakesTheFirstCheckedInFixedOrder) {
    EXPECT_EQ(chosen_startup_action(true, true, true), u"lastChannel"_s);
    EXPECT_EQ(chosen_startup_action(false, true, true), u"lastPlaylist"_s);
    EXPECT_EQ(chosen_startup_action(false, false, true), u"lastMultiView"_s);
    EXPECT_EQ(chosen_startup_action(false, false, false), u"none"_s);
}

TEST(PreferencesRules, LanguagesSortByOwnNameInCodePointOrder) {
    const QStringList all = {u"en"_s, u"es"_s, u"pt"_s, u"fr"_s, u"de"_s,    u"it"_s,
                             u"ru"_s, u"ar"_s, u"tr"_s, u"nl"_s, u"zh_cn"_s, u"pl"_s};
    QStringList names;
    QStringList codes;
    for (const auto& [name, code] : language_items(all)) {
        names << name;
        codes << code;
    }
    EXPECT_EQ(names, (QStringList{u"Deutsch"_s, u"English"_s, u"Español"_s, u"Français"_s,
                                  u"Italiano"_s, u"Nederlands"_s, u"Polski"_s, u"Português"_s,
                                  u"Türkçe"_s, u"Русский"_s, u"العربية"_s, u"简体中文"_s}));
    EXPECT_EQ(codes.first(), u"de"_s);
    EXPECT_EQ(codes.last(), u"zh_cn"_s);
}

TEST(PreferencesRules, UnknownCodesShowAsThemselvesAndEqualNamesKeepTheirOrder) {
    const auto items = language_items({u"xx"_s, u"en"_s, u"English"_s});
    ASSERT_EQ(items.size(), 3u);
    // "English" (code) and "English" (name of en) are equal names: input order holds.
    EXPECT_EQ(items[0], (std::pair<QString, QString>{u"English"_s, u"en"_s}));
    EXPECT_EQ(items[1], (std::pair<QString, QString>{u"English"_s, u"English"_s}));
    EXPECT_EQ(items[2], (std::pair<QString, QString>{u"xx"_s, u"xx"_s}));
}

TEST(PreferencesRules, RunningLanguagePrefersTheActiveOne) {
    EXPECT_EQ(running_language("de", json{{"language", "fr"}}), u"de"_s);
    EXPECT_EQ(running_language("", json{{"language", "fr"}}), u"fr"_s);
    EXPECT_EQ(running_language(nullptr, json{{"language", "fr"}}), u"fr"_s);
    EXPECT_EQ(running_language("", json::object()), u"en"_s);
}

TEST(PreferencesRules, RestartQuestionNamesTheLanguageEverywhere) {
    EXPECT_EQ(fill_language(u"{lang} / {lang}"_s, u"Deutsch"_s), u"Deutsch / Deutsch"_s);
    EXPECT_EQ(fill_language(u"no placeholder"_s, u"Deutsch"_s), u"no placeholder"_s);
}

TEST(PreferencesRules, ProtectedNamesAndFirstRemoval) {
    EXPECT_EQ(protected_names(json::array({"A", 3, "B"})), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_TRUE(protected_names(json("A")).isEmpty());

    json list = json::array({"A", "B", "A"});
    EXPECT_TRUE(remove_first_name(list, u"A"_s));
    EXPECT_EQ(list, json::array({"B", "A"}));
    EXPECT_FALSE(remove_first_name(list, u"C"_s));
    EXPECT_EQ(list, json::array({"B", "A"}));
    json not_a_list = "A";
    EXPECT_FALSE(remove_first_name(not_a_list, u"A"_s));
}
