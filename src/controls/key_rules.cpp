/*
 * Decides what a key press means and how it is written in a log, without touching a widget or the
 * player. match_key_rule walks a fixed series of tests and the first hit wins, so the order of its
 * branches is part of the rules; list_keeps_key and activates_list_row answer for a focused list.
 * qt_key_to_mpv names a key for the engine from its printable text, else from a table, else from
 * the letter range. is_printable and quoted share one test of code points, and no function keeps
 * state between calls.
 */
#include "controls/key_rules.h"

#include "base/pysem.h"

#include <QChar>
#include <utility>

namespace key_rules {

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

bool code_point_printable(char32_t c) {
    // The plain space is itself of category Separator_Space, so it must be let through before the
    // switch rejects that category.
    if (c == U' ')
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

QString hex(char32_t c, int width) {
    return QString::number(uint(c), 16).rightJustified(width, QLatin1Char('0'));
}

} // namespace

bool list_keeps_key(int key, Qt::KeyboardModifiers mods) {
    // Shift is not in the mask: Shift+Down stays with the list, while Ctrl+Down is released and
    // can reach the seek rule of match_key_rule.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool activates_list_row(int key, Qt::KeyboardModifiers mods) {
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

std::optional<KeyRule> match_key_rule(int key, const QString& text, Qt::KeyboardModifiers mods,
                                      bool is_fullscreen) {
    // Lower case makes Shift and Caps Lock irrelevant to the letter texts. The text is tested
    // beside the key code because a layout can produce the character from a key with another code.
    const QString t = py_lower(text);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    // A letter shortcut is the plain key (Shift allowed): with Ctrl, Alt or Meta the key is a
    // menu's shortcut or the engine's, never the letter's action.
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    auto is = [&](const char* s) { return t == QLatin1String(s); };
    // The plain test covers the text match as well, so a letter typed with Ctrl, Alt or Meta fails
    // both ways.
    auto letter = [&](int code, const char* s) { return plain && (key == code || is(s)); };
    using A = KeyAction;

    if (key == Qt::Key_Space)
        return KeyRule{A::TogglePlayPause, 0, q("Action: toggle play/pause (Space)")};
    if (letter(Qt::Key_S, "s"))
        return KeyRule{A::Screenshot, 0, q("Action: screenshot (S)")};
    // Ctrl+S gets this far because letter() refused it above. Further modifiers do not matter:
    // Ctrl+Shift+S stops too. The key code is tested as well since the text of Ctrl+S is commonly
    // a control character, not the letter.
    if ((key == Qt::Key_S || is("s")) && ctrl)
        return KeyRule{A::Stop, 0, q("Action: stop (Ctrl+S)")};
    // The digit, period and comma rules ask for no modifiers, so they also match with Ctrl or Alt
    // held.
    if (key == Qt::Key_9 || is("9"))
        return KeyRule{A::AdjustVolume, -5, q("Action: volume down (9)")};
    if (key == Qt::Key_0 || is("0"))
        return KeyRule{A::AdjustVolume, 5, q("Action: volume up (0)")};
    if (key == Qt::Key_Period || is("."))
        return KeyRule{A::FrameStep, 0, q("Action: frame step (.)")};
    if (key == Qt::Key_Comma || is(","))
        return KeyRule{A::FrameBackStep, 0, q("Action: frame back step (,)")};
    if (letter(Qt::Key_F, "f") || key == Qt::Key_F11)
        return KeyRule{A::ToggleFullscreen, 0, q("Action: toggle fullscreen")};
    if (letter(Qt::Key_P, "p"))
        return KeyRule{A::TogglePip, 0, q("Action: toggle PiP (P)")};
    if (letter(Qt::Key_M, "m"))
        return KeyRule{A::ToggleMultiview, 0, q("Action: toggle Multi-View (M)")};
    // Outside full screen Escape is no shortcut and falls through to nullopt.
    if (key == Qt::Key_Escape && is_fullscreen)
        return KeyRule{A::ToggleFullscreen, 0, q("Action: exit fullscreen (ESC)")};
    // The four Ctrl+arrow rules must stay above the channel rules, which do not look at the
    // modifiers: placed below them, Ctrl+Right would change the channel instead of seeking.
    if (ctrl && key == Qt::Key_Right)
        return KeyRule{A::Seek, 10, q("Action: seek +10 seconds (Ctrl+Right)")};
    if (ctrl && key == Qt::Key_Left)
        return KeyRule{A::Seek, -10, q("Action: seek -10 seconds (Ctrl+Left)")};
    if (ctrl && key == Qt::Key_Up)
        return KeyRule{A::Seek, 60, q("Action: seek +1 minute (Ctrl+Up)")};
    if (ctrl && key == Qt::Key_Down)
        return KeyRule{A::Seek, -60, q("Action: seek -1 minute (Ctrl+Down)")};
    if (key == Qt::Key_PageUp)
        return KeyRule{A::Seek, 600, q("Action: seek +10 minutes (PgUp)")};
    if (key == Qt::Key_PageDown)
        return KeyRule{A::Seek, -600, q("Action: seek -10 minutes (PgDown)")};
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        return KeyRule{A::NextChannel, 0,
                       q("Action: next channel (") +
                           (key == Qt::Key_Down ? q("Down") : q("Right")) + q(" Arrow)")};
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        return KeyRule{A::PreviousChannel, 0,
                       q("Action: previous channel (") + (key == Qt::Key_Up ? q("Up") : q("Left")) +
                           q(" Arrow)")};
    // Matches by key code alone, unlike the other letters. J gives direction 1, Shift+J gives -1.
    if (plain && key == Qt::Key_J) {
        const int direction = shift ? -1 : 1;
        return KeyRule{A::CycleSubtitles, double(direction),
                       q("Action: cycle subtitles dir=") + QString::number(direction)};
    }
    if (letter(Qt::Key_B, "b"))
        return KeyRule{A::PreviousChannel, 0, q("Action: previous channel (B)")};
    if (letter(Qt::Key_N, "n"))
        return KeyRule{A::NextChannel, 0, q("Action: next channel (N)")};
    if (letter(Qt::Key_R, "r"))
        return KeyRule{A::ToggleRecording, 0, q("Action: toggle recording (R)")};
    if (key == Qt::Key_Backspace)
        return KeyRule{A::Back, 0, q("Action: back (Backspace)")};
    // The tilde is caught by its text, since the shifted key can arrive with another key code.
    // Swallow is still a match, unlike nullopt, which tells the caller that no shortcut took the
    // key.
    if (key == Qt::Key_QuoteLeft || is("`") || is("~"))
        return KeyRule{A::Swallow, 0, q("Swallowing backtick/tilde to block mpv console")};
    // The keys the menus and the help name for these three; the engine's own bindings are off.
    if (key == Qt::Key_NumberSign || is("#"))
        return KeyRule{A::CycleAudio, 1, q("Action: cycle audio tracks (#)")};
    if (letter(Qt::Key_A, "a"))
        return KeyRule{A::CycleAspect, 0, q("Action: cycle aspect ratio (A)")};
    if (letter(Qt::Key_I, "i"))
        return KeyRule{A::ToggleStats, 0, q("Action: toggle statistics (I)")};
    return std::nullopt;
}

QStringList format_modifiers(Qt::KeyboardModifiers mods) {
    QStringList out;
    if (mods.testFlag(Qt::ShiftModifier))
        out << q("Shift");
    if (mods.testFlag(Qt::ControlModifier))
        out << q("Ctrl");
    if (mods.testFlag(Qt::AltModifier))
        out << q("Alt");
    if (mods.testFlag(Qt::MetaModifier))
        out << q("Meta");
    if (out.isEmpty())
        out << q("None");
    return out;
}

QString bracketed(const QStringList& names) {
    QStringList parts;
    for (const QString& n : names)
        parts << QLatin1Char('\'') + n + QLatin1Char('\'');
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool is_printable(const QString& text) {
    if (text.isEmpty())
        return false;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is judged as one code point and
    // not as two surrogates, which would be refused.
    for (char32_t c : text.toUcs4())
        if (!code_point_printable(c))
            return false;
    return true;
}

QString quoted(const QString& text, bool escape_unprintable) {
    // The text it's is put in double quotes and needs no escape; a text with both kinds of quote
    // is put in single quotes and has its single quotes escaped.
    const QChar quote = text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"'))
                            ? QLatin1Char('"')
                            : QLatin1Char('\'');
    QString out(quote);
    for (char32_t c : text.toUcs4()) {
        // The backslash and the chosen quote are escaped whatever escape_unprintable says;
        // otherwise the literal could end early or read differently.
        if (c == U'\\' || c == char32_t(quote.unicode())) {
            out += QLatin1Char('\\');
            out += QChar(c);
        } else if (escape_unprintable && c == U'\t') {
            out += QStringLiteral("\\t");
        } else if (escape_unprintable && c == U'\n') {
            out += QStringLiteral("\\n");
        } else if (escape_unprintable && c == U'\r') {
            out += QStringLiteral("\\r");
        } else if (escape_unprintable && !code_point_printable(c)) {
            if (c < 0x100)
                out += QStringLiteral("\\x") + hex(c, 2);
            else if (c < 0x10000)
                out += QStringLiteral("\\u") + hex(c, 4);
            else
                out += QStringLiteral("\\U") + hex(c, 8);
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    out += quote;
    return out;
}

std::optional<QString> qt_key_to_mpv(int key, const QString& text, Qt::KeyboardModifiers mods,
                                     QStringList* log) {
    static const std::pair<int, const char*> KEY_MAP[] = {
        {Qt::Key_Space, "SPACE"},    {Qt::Key_Enter, "ENTER"},    {Qt::Key_Return, "ENTER"},
        {Qt::Key_Tab, "TAB"},        {Qt::Key_Up, "UP"},          {Qt::Key_Down, "DOWN"},
        {Qt::Key_Home, "HOME"},      {Qt::Key_End, "END"},        {Qt::Key_PageUp, "PGUP"},
        {Qt::Key_PageDown, "PGDWN"}, {Qt::Key_Delete, "DEL"},     {Qt::Key_Insert, "INS"},
        {Qt::Key_Minus, "-"},        {Qt::Key_Plus, "+"},         {Qt::Key_Equal, "="},
        {Qt::Key_Slash, "/"},        {Qt::Key_Asterisk, "*"},     {Qt::Key_Backslash, "\\"},
        {Qt::Key_BracketLeft, "["},  {Qt::Key_BracketRight, "]"}, {Qt::Key_Semicolon, ";"},
        {Qt::Key_Apostrophe, "'"},   {Qt::Key_Comma, ","},        {Qt::Key_Period, "."},
    };
    // A null log drops the line, though the caller has already built it.
    auto note = [log](const QString& line) {
        if (log)
            log->append(line);
    };
    std::optional<QString> name;
    bool from_text = false;
    // Text comes first because it already reflects the layout and Shift. Ctrl+C commonly has the
    // control character U+0003 as its text, fails here and is named by its key code below.
    if (is_printable(text)) {
        name = text;
        from_text = true;
        note(q("Using printable text for mpv: ") + quoted(text, false));
    }
    if (!name) {
        for (const auto& [code, mapped] : KEY_MAP) {
            if (code == key) {
                name = QString::fromLatin1(mapped);
                note(q("Mapped Qt key ") + QString::number(key) + q(" -> mpv '") + *name +
                     QLatin1Char('\''));
                break;
            }
        }
    }
    if (!name && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Key_A to Key_Z are consecutive and 97 is the code of a: Key_C gives 97 + 2 = 99, which
        // is c, in lower case whatever the modifiers.
        name = QString(QChar(char16_t(97 + key - Qt::Key_A)));
        note(q("Mapped letter key ") + QString::number(key) + q(" -> mpv '") + *name +
             QLatin1Char('\''));
    }
    if (!name) {
        note(q("No mpv mapping for key"));
        return std::nullopt;
    }
    QString prefix;
    if (mods.testFlag(Qt::ControlModifier))
        prefix += q("ctrl+");
    if (mods.testFlag(Qt::AltModifier))
        prefix += q("alt+");
    if (mods.testFlag(Qt::MetaModifier))
        prefix += q("meta+");
    // Text already carries the effect of Shift: an exclamation mark typed with Shift+1 gets no
    // prefix. A name found by key code needs it, and it goes in front of the others, as in
    // shift+ctrl+c.
    if (mods.testFlag(Qt::ShiftModifier) && !from_text)
        prefix.prepend(q("shift+"));
    const QString full = prefix + *name;
    note(q("mpv key used: ") + full);
    return full;
}

} // namespace key_rules
