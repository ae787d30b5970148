// The shortcut table, the engine key names and the key log's quoting.
#include "controls/key_rules.h"

#include <gtest/gtest.h>

using namespace key_rules;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the shortcut matcher, the engine key naming, the log formatting and two list predicates
// over tables of key code, key text and modifiers, with no window and no key event. A key press
// has two independent answers here: match_key_rule gives an action for the window, and
// qt_key_to_mpv gives a name for the engine. Both return an empty optional when they have nothing
// for the key. The tests share only the modifier constants below, so each can run alone and in any
// order.
constexpr auto NONE = Qt::NoModifier;
constexpr auto SHIFT = Qt::ShiftModifier;
constexpr auto CTRL = Qt::ControlModifier;
constexpr auto ALT = Qt::AltModifier;
// Joining two enumerators gives a Qt::KeyboardModifiers value, while the single constants above
// stay plain enumerators and convert where they are passed.
const Qt::KeyboardModifiers CTRL_SHIFT = Qt::ControlModifier | Qt::ShiftModifier;

// One row holds the four arguments of match_key_rule in their order, then the expected answer.
// When action is empty, amount and log are fillers that the loop never reads.
struct RuleCase {
    int key;
    QString text;
    Qt::KeyboardModifiers mods;
    bool fullscreen;
    std::optional<KeyAction> action; // nothing: no rule holds
    // The sign gives the direction: -5 is a volume step down, -600 a seek of ten minutes back, -1
    // the previous subtitle. Actions that need no number expect 0, and that is compared too.
    double amount;
    // Compared as a whole string, so a changed word or key name in a log line fails the row.
    QString log;
};

} // namespace

// The order of the rules shows where one key fits two of them. S alone is a screenshot but Ctrl+S
// is stop, and Right alone changes the channel but Ctrl+Right seeks 10 seconds. A Ctrl rule tested
// after the plain one would never be reached for the arrows.
TEST(KeyRules, EveryRuleWithItsModifiersAndOrder) {
    using A = KeyAction;
    // With Ctrl held, a letter may arrive as a control character: P is the 16th letter and gives
    // \x10, S the 19th and gives \x13. Some rows pass that character and others the plain letter,
    // so the refusal of Ctrl+P cannot rest on the text alone. Escape appears twice because its
    // rule also depends on the fullscreen flag.
    const QList<RuleCase> cases = {
        {Qt::Key_Space, u" "_s, NONE, false, A::TogglePlayPause, 0,
         u"Action: toggle play/pause (Space)"_s},
        {Qt::Key_Space, u" "_s, CTRL, false, A::TogglePlayPause, 0,
         u"Action: toggle play/pause (Space)"_s},
        {Qt::Key_Space, u""_s, SHIFT, false, A::TogglePlayPause, 0,
         u"Action: toggle play/pause (Space)"_s},
        {Qt::Key_S, u"s"_s, NONE, false, A::Screenshot, 0, u"Action: screenshot (S)"_s},
        {Qt::Key_S, u"S"_s, SHIFT, false, A::Screenshot, 0, u"Action: screenshot (S)"_s},
        // A letter with Ctrl, Alt or Meta is no letter shortcut (a menu's Ctrl+P, Ctrl+F, Ctrl+M
        // that did not fire must not toggle the window modes).
        {Qt::Key_S, u"s"_s, ALT, false, std::nullopt, 0, u""_s},
        {Qt::Key_P, u"\x10"_s, CTRL, false, std::nullopt, 0, u""_s},
        {Qt::Key_P, u"p"_s, CTRL, false, std::nullopt, 0, u""_s},
        {Qt::Key_F, u"\x06"_s, CTRL, false, std::nullopt, 0, u""_s},
        {Qt::Key_F, u"f"_s, CTRL, true, std::nullopt, 0, u""_s},
        {Qt::Key_M, u"\r"_s, CTRL, false, std::nullopt, 0, u""_s},
        {Qt::Key_M, u"M"_s, CTRL_SHIFT, false, std::nullopt, 0, u""_s},
        {Qt::Key_N, u"n"_s, Qt::MetaModifier, false, std::nullopt, 0, u""_s},
        {Qt::Key_R, u"r"_s, ALT, false, std::nullopt, 0, u""_s},
        {Qt::Key_J, u"\n"_s, CTRL, false, std::nullopt, 0, u""_s},
        {Qt::Key_F11, u""_s, CTRL, false, A::ToggleFullscreen, 0, u"Action: toggle fullscreen"_s},
        {Qt::Key_S, u"\x13"_s, CTRL, false, A::Stop, 0, u"Action: stop (Ctrl+S)"_s},
        {Qt::Key_S, u"\x13"_s, CTRL_SHIFT, false, A::Stop, 0, u"Action: stop (Ctrl+S)"_s},
        // A key whose text matches wins with another key code (another layout).
        {Qt::Key_unknown, u"s"_s, NONE, false, A::Screenshot, 0, u"Action: screenshot (S)"_s},
        {Qt::Key_9, u"9"_s, NONE, false, A::AdjustVolume, -5, u"Action: volume down (9)"_s},
        {Qt::Key_9, u""_s, CTRL, false, A::AdjustVolume, -5, u"Action: volume down (9)"_s},
        {Qt::Key_0, u"0"_s, NONE, false, A::AdjustVolume, 5, u"Action: volume up (0)"_s},
        {Qt::Key_Period, u"."_s, NONE, false, A::FrameStep, 0, u"Action: frame step (.)"_s},
        {Qt::Key_Comma, u","_s, NONE, false, A::FrameBackStep, 0, u"Action: frame back step (,)"_s},
        {Qt::Key_F, u"f"_s, NONE, false, A::ToggleFullscreen, 0, u"Action: toggle fullscreen"_s},
        {Qt::Key_F, u"F"_s, SHIFT, true, A::ToggleFullscreen, 0, u"Action: toggle fullscreen"_s},
        {Qt::Key_F11, u""_s, NONE, false, A::ToggleFullscreen, 0, u"Action: toggle fullscreen"_s},
        {Qt::Key_P, u"p"_s, NONE, false, A::TogglePip, 0, u"Action: toggle PiP (P)"_s},
        {Qt::Key_P, u"P"_s, SHIFT, false, A::TogglePip, 0, u"Action: toggle PiP (P)"_s},
        {Qt::Key_M, u"m"_s, NONE, false, A::ToggleMultiview, 0, u"Action: toggle Multi-View (M)"_s},
        {Qt::Key_Escape, u"\x1b"_s, NONE, true, A::ToggleFullscreen, 0,
         u"Action: exit fullscreen (ESC)"_s},
        {Qt::Key_Escape, u"\x1b"_s, NONE, false, std::nullopt, 0, u""_s},
        {Qt::Key_Right, u""_s, CTRL, false, A::Seek, 10,
         u"Action: seek +10 seconds (Ctrl+Right)"_s},
        {Qt::Key_Left, u""_s, CTRL, false, A::Seek, -10, u"Action: seek -10 seconds (Ctrl+Left)"_s},
        {Qt::Key_Up, u""_s, CTRL, false, A::Seek, 60, u"Action: seek +1 minute (Ctrl+Up)"_s},
        {Qt::Key_Down, u""_s, CTRL_SHIFT, false, A::Seek, -60,
         u"Action: seek -1 minute (Ctrl+Down)"_s},
        {Qt::Key_PageUp, u""_s, SHIFT, false, A::Seek, 600, u"Action: seek +10 minutes (PgUp)"_s},
        {Qt::Key_PageDown, u""_s, NONE, false, A::Seek, -600,
         u"Action: seek -10 minutes (PgDown)"_s},
        {Qt::Key_Right, u""_s, NONE, false, A::NextChannel, 0,
         u"Action: next channel (Right Arrow)"_s},
        {Qt::Key_Down, u""_s, ALT, false, A::NextChannel, 0,
         u"Action: next channel (Down Arrow)"_s},
        {Qt::Key_Left, u""_s, NONE, false, A::PreviousChannel, 0,
         u"Action: previous channel (Left Arrow)"_s},
        {Qt::Key_Up, u""_s, SHIFT, false, A::PreviousChannel, 0,
         u"Action: previous channel (Up Arrow)"_s},
        {Qt::Key_J, u"j"_s, NONE, false, A::CycleSubtitles, 1, u"Action: cycle subtitles dir=1"_s},
        {Qt::Key_J, u"J"_s, SHIFT, false, A::CycleSubtitles, -1,
         u"Action: cycle subtitles dir=-1"_s},
        {Qt::Key_B, u"b"_s, NONE, false, A::PreviousChannel, 0, u"Action: previous channel (B)"_s},
        {Qt::Key_N, u"n"_s, NONE, false, A::NextChannel, 0, u"Action: next channel (N)"_s},
        {Qt::Key_R, u"r"_s, NONE, false, A::ToggleRecording, 0, u"Action: toggle recording (R)"_s},
        {Qt::Key_Backspace, u"\b"_s, NONE, false, A::Back, 0, u"Action: back (Backspace)"_s},
        {Qt::Key_QuoteLeft, u"`"_s, NONE, false, A::Swallow, 0,
         u"Swallowing backtick/tilde to block mpv console"_s},
        {Qt::Key_AsciiTilde, u"~"_s, SHIFT, false, A::Swallow, 0,
         u"Swallowing backtick/tilde to block mpv console"_s},
        // The keys that the menus and the help name.
        {Qt::Key_NumberSign, u"#"_s, SHIFT, false, A::CycleAudio, 1,
         u"Action: cycle audio tracks (#)"_s},
        {Qt::Key_A, u"a"_s, NONE, false, A::CycleAspect, 0, u"Action: cycle aspect ratio (A)"_s},
        {Qt::Key_I, u"I"_s, SHIFT, false, A::ToggleStats, 0, u"Action: toggle statistics (I)"_s},
        // No rule: these go to the engine.
        {Qt::Key_X, u"x"_s, NONE, false, std::nullopt, 0, u""_s},
        {Qt::Key_Return, u"\r"_s, NONE, false, std::nullopt, 0, u""_s},
        {Qt::Key_F5, u""_s, NONE, false, std::nullopt, 0, u""_s},
    };
    for (const RuleCase& c : cases) {
        // The trace holds the key number and the text but not the modifiers, so the first two
        // Space rows print the same trace.
        SCOPED_TRACE(QString(u"key %1 text '%2'"_s).arg(c.key).arg(c.text).toStdString());
        const auto rule = match_key_rule(c.key, c.text, c.mods, c.fullscreen);
        // After this line the rule and the expected action are both present or both empty, which
        // is why testing the rule alone is enough before both are dereferenced. A mismatch ends
        // the whole test, while the EXPECT lines below let the later rows run.
        ASSERT_EQ(rule.has_value(), c.action.has_value());
        if (!rule)
            continue;
        EXPECT_EQ(rule->action, *c.action);
        // An exact comparison of doubles holds here because the amounts are whole numbers, which a
        // double stores without rounding.
        EXPECT_EQ(rule->amount, c.amount);
        EXPECT_EQ(rule->log_line, c.log);
    }
}

// A name comes from the first source that fits: printable text, then a table of special keys, then
// the letter of the key code. Modifier prefixes are put in front afterwards, but Shift is left out
// when the name came from the text, since the text already shows it: Shift+A is "A", while
// Shift+Delete without text is "shift+DEL".
TEST(KeyRules, EngineNamesFromTextTableAndLetters) {
    struct Case {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
        // Empty means the key has no engine name, as for Escape, the arrows and F5.
        std::optional<QString> name;
    };
    // The four prefixes together show their fixed order, shift, ctrl, alt, meta. A combined flag
    // value carries no order of its own.
    const Qt::KeyboardModifiers all =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Ctrl+A carries \x01, which is not printable and not in the table, so Key_A supplies "a" and
    // the result is "ctrl+a". Minus shows both roads under Shift: the text "-" stays "-", while an
    // empty text takes the table's name and becomes "shift+-". The keypad flag adds no prefix. The
    // emoji is two QChars but one code point, and it passes whole.
    const QList<Case> cases = {
        {Qt::Key_A, u"a"_s, NONE, u"a"_s},
        {Qt::Key_A, u"A"_s, SHIFT, u"A"_s}, // from the text: no shift+
        {Qt::Key_A, u"\x01"_s, CTRL, u"ctrl+a"_s},
        {Qt::Key_A, u"\x01"_s, CTRL_SHIFT, u"shift+ctrl+a"_s},
        {Qt::Key_A, u"a"_s, ALT, u"alt+a"_s},
        {Qt::Key_X, u"x"_s, Qt::MetaModifier, u"meta+x"_s},
        {Qt::Key_Return, u"\r"_s, NONE, u"ENTER"_s},
        {Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier, u"ENTER"_s},
        {Qt::Key_Return, u"\r"_s, SHIFT, u"shift+ENTER"_s},
        {Qt::Key_Tab, u"\t"_s, NONE, u"TAB"_s},
        {Qt::Key_Backtab, u""_s, SHIFT, std::nullopt},
        {Qt::Key_Space, u" "_s, NONE, u" "_s},
        {Qt::Key_Space, u""_s, NONE, u"SPACE"_s},
        {Qt::Key_Delete, u"\x7f"_s, NONE, u"DEL"_s},
        {Qt::Key_Delete, u""_s, CTRL, u"ctrl+DEL"_s},
        {Qt::Key_Delete, u""_s, SHIFT, u"shift+DEL"_s},
        {Qt::Key_Delete, u""_s, all, u"shift+ctrl+alt+meta+DEL"_s},
        {Qt::Key_Home, u""_s, NONE, u"HOME"_s},
        {Qt::Key_End, u""_s, NONE, u"END"_s},
        {Qt::Key_Insert, u""_s, NONE, u"INS"_s},
        {Qt::Key_PageUp, u""_s, NONE, u"PGUP"_s},
        {Qt::Key_PageDown, u""_s, NONE, u"PGDWN"_s},
        {Qt::Key_Minus, u"-"_s, SHIFT, u"-"_s},
        {Qt::Key_Minus, u""_s, SHIFT, u"shift+-"_s},
        {Qt::Key_Backslash, u""_s, NONE, u"\\"_s},
        {Qt::Key_Escape, u"\x1b"_s, NONE, std::nullopt},
        {Qt::Key_Left, u""_s, NONE, std::nullopt},
        {Qt::Key_Right, u""_s, CTRL, std::nullopt},
        {Qt::Key_F5, u""_s, NONE, std::nullopt},
        {Qt::Key_unknown, u"ab"_s, NONE, u"ab"_s}, // several characters pass whole
        {Qt::Key_unknown, u"\u00e9"_s, NONE, u"\u00e9"_s},
        {Qt::Key_unknown, u"\U0001F600"_s, NONE, u"\U0001F600"_s}, // one code point outside the BMP
        {Qt::Key_unknown, u"\u00a0"_s, NONE, std::nullopt},  // no-break space is not printable
        {Qt::Key_B, u"\u00a0"_s, NONE, u"b"_s},              // ... and falls through to the letter
        {Qt::Key_unknown, u"a\u200b"_s, NONE, std::nullopt}, // a format character spoils the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(u"key %1 text '%2'"_s).arg(c.key).arg(c.text).toStdString());
        // Two optionals are equal when both are empty or both hold the same string, so this one
        // line also covers the keys without a name.
        EXPECT_EQ(qt_key_to_mpv(c.key, c.text, c.mods), c.name);
    }
}

// Each source of a name leaves its own first line in the log, and the second line gives the final
// name with its prefixes.
TEST(KeyRules, EngineNameLogLines) {
    QStringList log;
    qt_key_to_mpv(Qt::Key_unknown, u"it's"_s, NONE, &log);
    // The text contains a single quote, so the first line quotes it with double quotes; the second
    // line prints the name bare.
    EXPECT_EQ(log,
              (QStringList{u"Using printable text for mpv: \"it's\""_s, u"mpv key used: it's"_s}));
    log.clear();
    qt_key_to_mpv(Qt::Key_Delete, u""_s, CTRL, &log);
    // The mapping line shows the table's name before any prefix, and ctrl+ appears only in the
    // line after it.
    EXPECT_EQ(log, (QStringList{u"Mapped Qt key %1 -> mpv 'DEL'"_s.arg(int(Qt::Key_Delete)),
                                u"mpv key used: ctrl+DEL"_s}));
    log.clear();
    qt_key_to_mpv(Qt::Key_C, u"\x03"_s, CTRL, &log);
    // The letter is logged in lower case, although Qt's key code for it is that of the capital.
    EXPECT_EQ(log, (QStringList{u"Mapped letter key %1 -> mpv 'c'"_s.arg(int(Qt::Key_C)),
                                u"mpv key used: ctrl+c"_s}));
    log.clear();
    qt_key_to_mpv(Qt::Key_F5, u""_s, NONE, &log);
    // Without a name there is one line and no "mpv key used" after it.
    EXPECT_EQ(log, QStringList{u"No mpv mapping for key"_s});
}

// Only Shift, Ctrl, Alt and Meta have names. The keypad flag alone therefore reads as 'None', just
// like no modifier, and it adds nothing beside the others.
TEST(KeyRules, ModifierNamesInFixedOrder) {
    EXPECT_EQ(bracketed(format_modifiers(NONE)), u"['None']"_s);
    EXPECT_EQ(bracketed(format_modifiers(Qt::KeypadModifier)), u"['None']"_s);
    EXPECT_EQ(bracketed(format_modifiers(Qt::ControlModifier | Qt::ShiftModifier)),
              u"['Shift', 'Ctrl']"_s);
    EXPECT_EQ(format_modifiers(Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier |
                               Qt::ShiftModifier | Qt::KeypadModifier),
              (QStringList{u"Shift"_s, u"Ctrl"_s, u"Alt"_s, u"Meta"_s}));
}

// Single quotes are the default. Double quotes are taken when the text holds a single quote and no
// double one; with both present, single quotes return and the inner one is escaped.
TEST(KeyRules, KeyTextQuotedLikeAPythonLiteral) {
    const QList<std::pair<QString, QString>> cases = {
        {u"s"_s, u"'s'"_s},
        {u""_s, u"''"_s},
        {u"\x13"_s, u"'\\x13'"_s},
        {u"\t\n\r"_s, u"'\\t\\n\\r'"_s},
        {u"'"_s, u"\"'\""_s},
        {u"'\""_s, u"'\\'\"'"_s},
        {u"\\"_s, u"'\\\\'"_s},
        {u" "_s, u"' '"_s},
        {u"\u00a0"_s, u"'\\xa0'"_s},
        {u"\u200b"_s, u"'\\u200b'"_s},
        {u"\U000E0001"_s, u"'\\U000e0001'"_s},
        {u"\u00e9"_s, u"'\u00e9'"_s},
    };
    for (const auto& [text, out] : cases)
        EXPECT_EQ(quoted(text, true), out) << out.toStdString();
}

// Down and Up also match channel rules in match_key_rule, which takes no argument for focus, so
// this separate predicate is what tells the two uses apart. Shift and the keypad flag do not take
// a moving key from the list, but Ctrl does: Ctrl+Right is a seek.
TEST(KeyRules, AFocusedListKeepsOnlyItsMovingKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool kept;
    } cases[] = {
        {Qt::Key_Down, Qt::NoModifier, true},     {Qt::Key_Up, Qt::NoModifier, true},
        {Qt::Key_PageDown, Qt::NoModifier, true}, {Qt::Key_Home, Qt::NoModifier, true},
        {Qt::Key_Return, Qt::NoModifier, true},   {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Right, Qt::ShiftModifier, true}, {Qt::Key_Right, Qt::ControlModifier, false},
        {Qt::Key_F, Qt::NoModifier, false},       {Qt::Key_Space, Qt::NoModifier, false},
        {Qt::Key_M, Qt::NoModifier, false},       {Qt::Key_S, Qt::ControlModifier, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key_rules::list_keeps_key(c.key, c.mods), c.kept) << c.key;
}

// This is narrower than list_keeps_key: Down is kept by the list but activates nothing. Return and
// the keypad's Enter count alike, with Shift or the keypad flag allowed and Ctrl, Alt or Meta
// refusing.
TEST(KeyRules, EnterOnAListRowActsOnTheRow) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool activates;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::ShiftModifier, true}, {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Enter, Qt::AltModifier, false},   {Qt::Key_Return, Qt::MetaModifier, false},
        {Qt::Key_Space, Qt::NoModifier, false},    {Qt::Key_Down, Qt::NoModifier, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key_rules::activates_list_row(c.key, c.mods), c.activates) << c.key;
}
