#pragma once
// The window's single-key shortcuts and the engine names of the other keys, as plain decisions
// over a key code, its text and the modifiers.

#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

namespace key_rules {

// What a shortcut does; the window turns it into one call.
enum class KeyAction {
    TogglePlayPause,
    Screenshot,
    Stop,
    AdjustVolume, // amount: the step
    FrameStep,
    FrameBackStep,
    ToggleFullscreen,
    TogglePip,
    ToggleMultiview,
    Seek, // amount: seconds
    NextChannel,
    PreviousChannel,
    CycleSubtitles, // amount: the direction
    ToggleRecording,
    Back,
    Swallow,    // consumed, nothing happens
    CycleAudio, // amount: the direction
    CycleAspect,
    ToggleStats,
};

struct KeyRule {
    KeyAction action;
    double amount = 0;
    QString log_line;
};

// The first shortcut that matches, or nothing. `text` is the key text as produced.
std::optional<KeyRule> match_key_rule(int key, const QString& text, Qt::KeyboardModifiers mods,
                                      bool is_fullscreen);

// Whether a focused list keeps `key` for moving through its rows (plain arrows, pages, Home,
// End, Enter) instead of letting it run a shortcut.
bool list_keeps_key(int key, Qt::KeyboardModifiers mods);

// Whether `key` on a focused list's row opens or plays the row, as a click does: Enter, without
// Ctrl, Alt or Meta.
bool activates_list_row(int key, Qt::KeyboardModifiers mods);

// "Shift", "Ctrl", "Alt", "Meta" for those held, in that order; ["None"] when none is.
QStringList format_modifiers(Qt::KeyboardModifiers mods);
// ['Shift', 'Ctrl'] or ['None'].
QString bracketed(const QStringList& names);

// Quoted as a Python string literal: single quotes, or double quotes when the text holds a
// single quote and no double quote; with `escape_unprintable` each unprintable code point is
// escaped (\t \n \r \xNN \uNNNN \UNNNNNNNN).
QString quoted(const QString& text, bool escape_unprintable);
// Not empty, and no code point of category Cc, Cf, Cs, Co, Cn, Zl, Zp or Zs except U+0020.
bool is_printable(const QString& text);

// The engine key name with its modifier prefixes, or nothing; `log` receives the debug lines.
std::optional<QString> qt_key_to_mpv(int key, const QString& text, Qt::KeyboardModifiers mods,
                                     QStringList* log = nullptr);

} // namespace key_rules
