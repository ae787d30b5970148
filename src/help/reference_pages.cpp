#include "help/reference_pages.h"

#include "base/window_text.h"

#include <QUrl>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace reference_pages {

namespace {

// Fixed text: markup, or keys before they are shown; never translated.
QString fixed(const char* text) {
    // Decodes as UTF-8, which the arrow characters in the key table need.
    return QString::fromUtf8(text);
}

// ---- Keyboard Shortcuts page ----

struct ShortcutRow {
    // May hold several keys with " / " between them. The whole string goes to KeyText in one call,
    // so that function has to cope with the separators.
    const char* key; // keys in Qt's portable form, shown in their native text
    // Source text in the "MainWindow" context; it is looked up when the page is built.
    const char* description;
    // Set when `key` is made of words and not keys, as in "Mouse Scroll". It then goes through
    // tr_mw instead of KeyText. Rows that leave it out get false.
    bool key_translated = false;
};
// The title is an untranslated source string too. Rows appear on the page in the order they have
// here.
struct ShortcutSection {
    const char* title;
    std::vector<ShortcutRow> rows;
};

// Built once, on the first call, and then shared. That works with translation because only source
// strings are stored: QT_TRANSLATE_NOOP returns its literal unchanged and merely marks it for the
// extraction tool.
const std::vector<ShortcutSection>& shortcut_sections() {
    // In rows with paired keys, the order of the keys must match the order in the description: "9
    // / 0" stands beside "Volume down / up", so 9 lowers the volume and 0 raises it. The seeking
    // rows follow the same rule with "-/+". Shortcuts are also named in both key tables of the
    // help page and in several of its sentences, so a changed key has to be changed there as well.
    static const std::vector<ShortcutSection> sections = {
        {QT_TRANSLATE_NOOP("MainWindow", "Application Shortcuts"),
         {
             {"Ctrl+P", QT_TRANSLATE_NOOP("MainWindow", "Open Playlists")},
             {"Ctrl+O", QT_TRANSLATE_NOOP("MainWindow", "Open Stream")},
             {"Ctrl+G", QT_TRANSLATE_NOOP("MainWindow", "Global TV Guide")},
             {"Ctrl+N", QT_TRANSLATE_NOOP("MainWindow", "New Player")},
             {"F / F11", QT_TRANSLATE_NOOP("MainWindow", "Toggle fullscreen")},
             {"Esc", QT_TRANSLATE_NOOP("MainWindow", "Exit fullscreen")},
             {"P", QT_TRANSLATE_NOOP("MainWindow", "Toggle Picture-in-Picture")},
             {"M", QT_TRANSLATE_NOOP("MainWindow", "Toggle Multi-View")},
             {"Backspace", QT_TRANSLATE_NOOP("MainWindow", "Back to categories")},
             {"F1", QT_TRANSLATE_NOOP("MainWindow", "View Help")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Playback Shortcuts"),
         {
             {"Space", QT_TRANSLATE_NOOP("MainWindow", "Play / Pause")},
             {"Ctrl+S", QT_TRANSLATE_NOOP("MainWindow", "Stop")},
             {"R", QT_TRANSLATE_NOOP("MainWindow", "Start/Stop Recording")},
             {".", QT_TRANSLATE_NOOP("MainWindow", "Frame step forward")},
             {",", QT_TRANSLATE_NOOP("MainWindow", "Frame step backward")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Channel Navigation"),
         {
             {"Right / Down", QT_TRANSLATE_NOOP("MainWindow", "Next channel")},
             {"Left / Up", QT_TRANSLATE_NOOP("MainWindow", "Previous channel")},
             {"N", QT_TRANSLATE_NOOP("MainWindow", "Next channel")},
             {"B", QT_TRANSLATE_NOOP("MainWindow", "Previous channel")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Seeking Shortcuts"),
         {
             {"Ctrl+Left / Ctrl+Right", QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 10 seconds")},
             {"Ctrl+Down / Ctrl+Up", QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 1 minute")},
             {"PgDown / PgUp", QT_TRANSLATE_NOOP("MainWindow", "Seek -/+ 10 minutes")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Volume Shortcuts"),
         {
             {"9 / 0", QT_TRANSLATE_NOOP("MainWindow", "Volume down / up")},
             {QT_TRANSLATE_NOOP("MainWindow", "Mouse Scroll"),
              QT_TRANSLATE_NOOP("MainWindow", "Volume up / down"), true},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Video Shortcuts"),
         {
             {"S", QT_TRANSLATE_NOOP("MainWindow", "Screenshot")},
             {"J / Shift+J", QT_TRANSLATE_NOOP("MainWindow", "Cycle subtitles")},
             {"# / Shift+3", QT_TRANSLATE_NOOP("MainWindow", "Cycle audio tracks")},
             {"A", QT_TRANSLATE_NOOP("MainWindow", "Cycle aspect ratio")},
             {"I", QT_TRANSLATE_NOOP("MainWindow", "Show statistics (toggle)")},
         }},
    };
    return sections;
}

// ---- Help page ----

// An entry of a bulleted list: no label, one label, or two labels joined by an arrow.
struct HelpEntry {
    // Null makes the entry a plain sentence; help_entry then ignores second_label.
    const char* label = nullptr;
    // Read only when `label` is set, and shown after it with an arrow between.
    const char* second_label = nullptr;
    // Has to be set in every entry, since help_entry translates it on both of its paths. The null
    // default only serves the aggregate's form.
    const char* text = nullptr;
};
// A sub-heading (none for a list directly under the section title) and its list.
struct HelpList {
    // Null leaves out the heading, and the bullets then follow the section title directly.
    const char* heading = nullptr;
    std::vector<HelpEntry> entries;
};

// The three small builders below fix which fields are null, so help_entry can tell the kinds of
// entry apart. They store the pointers they get, so the arguments have to be string literals or
// other text that outlives the page being built.
HelpEntry item(const char* label, const char* text) {
    return {label, nullptr, text};
}
// For menu paths: "File" and "Playlists" come out as one bold label with an arrow between the two,
// each part translated by itself.
HelpEntry path(const char* first, const char* second, const char* text) {
    return {first, second, text};
}
// Leaves both labels null, which makes help_entry write the text without a bold part or a colon.
HelpEntry plain(const char* text) {
    return {nullptr, nullptr, text};
}

// The translated texts go into the markup unescaped. A bare ampersand as in "Drag & Drop" is
// tolerated by the HTML reader, but a "<" in a source text or a translation would be read as the
// start of a tag.
QString help_entry(const HelpEntry& e) {
    if (!e.label)
        return QStringLiteral("<li>") + tr_mw(e.text) + QStringLiteral("</li>");
    QString bold = tr_mw(e.label);
    // Label and arrow are joined before the bold tags and the colon are added, so the colon comes
    // once, after the last part.
    if (e.second_label)
        bold += QStringLiteral(" &rarr; ") + tr_mw(e.second_label);
    return QStringLiteral("<li><b>") + bold + QStringLiteral(":</b> ") + tr_mw(e.text) +
           QStringLiteral("</li>");
}

// Writes each list in full before the next, so the output follows the order of the vector. An
// empty vector gives an empty string.
QString help_lists(const std::vector<HelpList>& lists) {
    QString out;
    for (const HelpList& list : lists) {
        // A null heading must be skipped here, as tr_mw is meant for real source strings only.
        if (list.heading)
            out += QStringLiteral("<h4>") + tr_mw(list.heading) + QStringLiteral("</h4>");
        out += QStringLiteral("<ul>");
        for (const HelpEntry& e : list.entries)
            out += help_entry(e);
        out += QStringLiteral("</ul>");
    }
    return out;
}

// `title` is still a source string, while `content` must already be finished HTML and is inserted
// as it stands. The number is passed in by hand, so adding a section in the middle means
// renumbering those after it. The rule at the end separates the section from whatever follows.
QString help_section(int number, const char* title, const QString& content) {
    return QStringLiteral("<h3>") + QString::number(number) + QStringLiteral(". ") + tr_mw(title) +
           QStringLiteral("</h3>") + content + QStringLiteral("<hr>");
}

// Only the opening tag. Both key tables start with it and have to add the closing tag themselves.
const QString HELP_TABLE =
    QStringLiteral("<table style=\"width:100%; border-collapse:collapse;\">");

// Holds finished display text, unlike ShortcutRow with its source strings. Its rows are therefore
// made again on every call and must not become static, or the first language and key names used
// would stick.
struct KeyRow {
    QString action;
    QString key;
};

// The short table inside section 3, without a header row; bold action names take the place of
// column titles.
QString playback_key_table(const KeyText& keys) {
    // The arrow rows use fixed text because they show symbols, not key names that KeyText could
    // convert. "Next Channel" here and "Next channel" on the shortcuts page differ in case and are
    // therefore separate entries for translators.
    const KeyRow rows[] = {
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Play / Pause")), keys(u"Space"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Frame Step Forward")), keys(u"."_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Frame Step Backward")), keys(u","_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Seek -1 / +1 minute")),
         keys(u"Ctrl+Down / Ctrl+Up"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Seek -10 / +10 minutes")),
         keys(u"PgDown / PgUp"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Previous Channel")), fixed("\u2191 / \u2190 / B")},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Next Channel")), fixed("\u2193 / \u2192 / N")},
    };
    QString out = HELP_TABLE;
    // The cells are already translated or converted, so they are inserted without another lookup.
    for (const KeyRow& r : rows)
        out += QStringLiteral("<tr><td><b>") + r.action + QStringLiteral("</b></td><td>") + r.key +
               QStringLiteral("</td></tr>");
    return out + QStringLiteral("</table>");
}

// The longer table that makes up section 12. It repeats several keys of playback_key_table, so a
// changed shortcut has to be edited in both.
QString reference_key_table(const KeyText& keys) {
    // Joins two names that are translated separately, such as "Volume Up" and "Volume Down", so
    // each stays a single reusable entry for translators.
    const QString slash = QStringLiteral(" / ");
    // Paired rows keep action and key in the same order: "Volume Up / Volume Down" goes with "0 /
    // 9", the reverse of the shortcuts page. The channel row's key cell goes through tr_mw instead
    // of keys, because it contains the word "or", which needs translating.
    const KeyRow rows[] = {
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Play / Pause")), keys(u"Space"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Fullscreen")), keys(u"F / F11 / Esc"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Volume Up")) + slash +
             tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Volume Down")),
         keys(u"0 / 9"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Previous Channel")) + slash +
             tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Next Channel")),
         tr_mw(QT_TRANSLATE_NOOP("MainWindow", "\u2191/\u2190 or \u2193/\u2192 or B/N"))},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Frame step")) + slash +
             tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Frame back step")),
         keys(u". / ,"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Cycle audio tracks")), keys(u"# / Shift+3"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Cycle subtitles")), keys(u"J / Shift+J"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "New Player")), keys(u"Ctrl+N"_s)},
        {tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Help")), keys(u"F1"_s)},
    };
    // Opens both a header cell and a bold tag, so each use has to be followed by the two closing
    // tags, as in the header row below.
    const QString head_cell = QStringLiteral(
        "<th style=\"text-align:left; padding:4px; border-bottom:2px solid currentColor;\"><b>");
    QString out = HELP_TABLE + QStringLiteral("<tr>") + head_cell +
                  tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Action")) + QStringLiteral("</b></th>") +
                  head_cell + tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Shortcut")) +
                  QStringLiteral("</b></th></tr>");
    // The action names are not bold here, since this table has a header row to set its columns
    // apart.
    for (const KeyRow& r : rows)
        out += QStringLiteral("<tr><td>") + r.action + QStringLiteral("</td><td>") + r.key +
               QStringLiteral("</td></tr>");
    return out + QStringLiteral("</table>");
}

// Appends the thirteen sections in reading order. `keys` reaches only the tables of sections 3 and
// 12; in the other sections key names such as "F11" or "Shift+J" are part of the translated
// sentences and are not converted.
QString help_sections(const KeyText& keys) {
    QString out;
    // Each list is a heading followed by its entries in braces. The macro around every string
    // matters: tr_mw later receives only a pointer, which the extraction tool cannot follow, so an
    // unmarked string would never reach the translators. Neighbouring literals are joined by the
    // language, so a long sentence split over several lines is still one source text.
    out += help_section(
        1, QT_TRANSLATE_NOOP("MainWindow", "Getting Started"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Adding Playlists"),
             {
                 path(
                     QT_TRANSLATE_NOOP("MainWindow", "File"),
                     QT_TRANSLATE_NOOP("MainWindow", "Playlists"),
                     QT_TRANSLATE_NOOP(
                         "MainWindow",
                         "Opens the Playlist Manager where you can add M3U playlists (URL or local "
                         "file) and Xtream API accounts.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "M3U Playlist"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Enter a URL or browse for a local .m3u/.m3u8 file. "
                                        "Give it a friendly name.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Xtream API"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Enter the server URL, username, and password. The player will "
                          "auto-detect Live TV, Movies, and Series categories.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Drag & Drop"),
                      QT_TRANSLATE_NOOP("MainWindow", "Drop .m3u files or URLs directly onto the "
                                                      "window to load them instantly.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Quick Play"),
             {
                 path(QT_TRANSLATE_NOOP("MainWindow", "File"),
                      QT_TRANSLATE_NOOP("MainWindow", "Open Stream"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Play any URL or local media file immediately without saving to your "
                          "playlist library.")),
                 path(QT_TRANSLATE_NOOP("MainWindow", "File"),
                      QT_TRANSLATE_NOOP("MainWindow", "History"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Quickly reopen recently loaded playlists and Xtream API accounts.")),
             }},
        }));
    // The wording of a source string is also the key for its translation. Correcting even a comma
    // in one of these sentences makes the existing translations stop matching until they are
    // updated.
    out += help_section(
        2, QT_TRANSLATE_NOOP("MainWindow", "Navigation"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Sidebar"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Categories"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Click a category to see its channels/streams.")),
                 item(
                     QT_TRANSLATE_NOOP("MainWindow", "Search"),
                     QT_TRANSLATE_NOOP("MainWindow",
                                       "Type in the search box to filter. For regular playlists, "
                                       "choose to search All, Categories only, or Channels only.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Sorting"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Click the Sort button to order by Playlist Order, A-Z, "
                                        "Z-A, or Natural sorting (handles numbers properly).")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Back"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Click the Back button or press Backspace to return to the "
                                        "previous view.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Xtream API Navigation"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Root View"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Shows Live TV, Movies, Series, plus any favorite categories you've "
                          "starred.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Live TV"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Browse categories, then channels. EPG data shows "
                                        "current/next programs when available.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Movies"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Browse by category, click a movie to see details (poster, "
                                        "description, cast), then Watch.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Series"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Browse by category, select a series to see seasons, then episodes.")),
             }},
        }));
    // The only section that mixes a table with lists. The heading above the table is therefore
    // written out here, while help_lists supplies the headings of the lists after it.
    out += help_section(
        3, QT_TRANSLATE_NOOP("MainWindow", "Playback Controls"),
        QStringLiteral("<h4>") +
            tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Play Menu / Keyboard Shortcuts")) +
            QStringLiteral("</h4>") + playback_key_table(keys) +
            help_lists({
                {QT_TRANSLATE_NOOP("MainWindow", "Speed Control"),
                 {
                     plain(QT_TRANSLATE_NOOP(
                         "MainWindow",
                         "Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), "
                         "1.25x, 1.5x, 1.75x speeds.")),
                 }},
                {QT_TRANSLATE_NOOP("MainWindow", "Floating Toolbar"),
                 {
                     plain(QT_TRANSLATE_NOOP(
                         "MainWindow",
                         "Hover near the bottom of the video to reveal playback controls.")),
                     plain(QT_TRANSLATE_NOOP(
                         "MainWindow",
                         "Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, "
                         "Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next "
                         "channel.")),
                 }},
            }));
    // The sentence on fullscreen names its keys in the text, so it has to be kept in step with the
    // "F / F11" and "Esc" rows of the shortcut tables.
    out += help_section(
        4, QT_TRANSLATE_NOOP("MainWindow", "Video Settings"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Video Menu"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Track"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Select video track if multiple are available.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Fullscreen"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Toggle with F, F11, or ESC. Also via Video menu.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Screenshot"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Capture current frame (saved to Screenshots folder).")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Video Filters"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Deinterlace"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Removes interlacing artifacts (enabled by default for IPTV).")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Postprocessing"),
                      QT_TRANSLATE_NOOP("MainWindow", "General video quality enhancement.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Deblock"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Reduces blocking artifacts from compression.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Dering"),
                      QT_TRANSLATE_NOOP("MainWindow", "Reduces ringing artifacts around edges.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Debanding (gradfun)"),
                      QT_TRANSLATE_NOOP("MainWindow", "Smooths color banding in gradients.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Add noise"),
                      QT_TRANSLATE_NOOP("MainWindow", "Adds film grain effect.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Add black borders"),
                      QT_TRANSLATE_NOOP("MainWindow", "Adds padding around the video.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Software scaling"),
                      QT_TRANSLATE_NOOP("MainWindow", "Forces software-based scaling.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Autodetect phase"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Automatic phase detection for telecined content.")),
             }},
        }));
    // "Track" is the same source text in the same context as in the video and subtitle sections,
    // so one translation has to fit all three. The volume and track sentences repeat the shortcuts
    // 0, 9, # and Shift+3.
    out += help_section(
        5, QT_TRANSLATE_NOOP("MainWindow", "Audio Settings"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Audio Menu"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Track"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Select audio track (shortcut: # or Shift+3 to cycle).")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Mute"),
                      QT_TRANSLATE_NOOP("MainWindow", "Toggle mute via toolbar or context menu.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Volume Up/Down"),
                      QT_TRANSLATE_NOOP("MainWindow", "Adjust volume (shortcuts: 0 / 9).")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Output Device"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Select audio output device from available options.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Audio Filters"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Extrastereo"),
                      QT_TRANSLATE_NOOP("MainWindow", "Enhances stereo separation.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Karaoke"),
                      QT_TRANSLATE_NOOP("MainWindow", "Attempts to remove vocals from music.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Headphone optimization"),
                      QT_TRANSLATE_NOOP("MainWindow", "Crossfeed for better headphone listening.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Volume normalization"),
                      QT_TRANSLATE_NOOP("MainWindow", "Automatically levels audio volume.")),
             }},
        }));
    // The first entry's label repeats the section title because it is a menu path: the "Subtitles"
    // menu, then "Track".
    out += help_section(
        6, QT_TRANSLATE_NOOP("MainWindow", "Subtitles"),
        help_lists({
            {nullptr,
             {
                 path(QT_TRANSLATE_NOOP("MainWindow", "Subtitles"),
                      QT_TRANSLATE_NOOP("MainWindow", "Track"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Select subtitle track or disable subtitles.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Cycle"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Press J to cycle through available subtitles, Shift+J to "
                                        "cycle backward.")),
             }},
        }));
    // Resume Playback uses plain entries, because its two sentences describe a single behaviour
    // and have no menu item or button to name as a label.
    out += help_section(
        7, QT_TRANSLATE_NOOP("MainWindow", "Library Features"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Favorites"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Add to Favorites"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Right-click any channel/stream and select Add to Favorites.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "View Favorites"),
                      QT_TRANSLATE_NOOP("MainWindow", "View menu shows all starred items.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Favorite Categories"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Star entire categories in Xtream API mode; they appear on the root view "
                          "for quick access.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Watch Later"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Add"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "On Xtream API movie/series detail pages, click Watch Later to "
                          "save for later.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "View"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "View menu Watch Later shows your saved movies and series.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Recent Streams"),
             {
                 path(QT_TRANSLATE_NOOP("MainWindow", "View"),
                      QT_TRANSLATE_NOOP("MainWindow", "Recent Streams"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Lists recently played channels for quick replay.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Resume Playback"),
             {
                 plain(QT_TRANSLATE_NOOP(
                     "MainWindow",
                     "VOD content (movies, series episodes) remembers your position.")),
                 plain(QT_TRANSLATE_NOOP(
                     "MainWindow",
                     "When reopening, you'll be prompted to resume from where you left off.")),
             }},
        }));
    // The two lists stay separate so that the menu commands and the explanation of the recording
    // modes each get a heading of their own.
    out += help_section(
        8, QT_TRANSLATE_NOOP("MainWindow", "Recording"),
        help_lists({
            {QT_TRANSLATE_NOOP("MainWindow", "Recording Menu"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Record Streams Automatically"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "When enabled, recording starts automatically when playback begins.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Stop Recording"),
                      QT_TRANSLATE_NOOP("MainWindow", "Manually stop the current recording.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Opens the recordings folder in your file manager.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder"),
                      QT_TRANSLATE_NOOP("MainWindow", "Opens the screenshots directory.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Recording Modes"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Low Latency Recording"),
                      QT_TRANSLATE_NOOP("MainWindow", "Minimal buffering, immediate recording "
                                                      "start. Best for stable connections.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Buffered Recording"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Extra cache for smoother recording on unstable connections.")),
             }},
        }));
    // The null heading is written out because the fields are filled by position; without it the
    // entries would land in the wrong member.
    out += help_section(
        9, QT_TRANSLATE_NOOP("MainWindow", "View Options"),
        help_lists({
            {nullptr,
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Toggle Fullscreen"),
                      QT_TRANSLATE_NOOP("MainWindow", "F, F11, or ESC to enter/exit fullscreen.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Stream Info"),
                      QT_TRANSLATE_NOOP("MainWindow", "View menu Stream Info shows technical "
                                                      "details about the current stream.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "TV Guide"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "View menu TV Guide opens EPG for the current live "
                                        "channel (when available).")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Light/Dark Mode"),
                      QT_TRANSLATE_NOOP("MainWindow", "Switch between light and dark themes.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Preferences"),
                      QT_TRANSLATE_NOOP("MainWindow", "Configure detailed player settings.")),
             }},
        }));
    // The first list has no heading and so belongs directly to the section title, while the second
    // opens a sub-heading. This order matters: a list without a heading placed second would look
    // like part of the one before it.
    out += help_section(
        10, QT_TRANSLATE_NOOP("MainWindow", "Options & Configuration"),
        help_lists({
            {nullptr,
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Cleanup"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Clear cached data including channel logos, EPG cache, "
                                        "history, favorites, and more.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Startup Action"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Choose what happens when the player starts.")),
             }},
            {QT_TRANSLATE_NOOP("MainWindow", "Configuration"),
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Import Config"),
                      QT_TRANSLATE_NOOP("MainWindow", "Load settings from a backup file.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Export Config"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Save all settings to a file for backup or transfer.")),
             }},
        }));
    // Even a single entry needs the full nesting of list, heading and entries, since help_lists
    // accepts nothing flatter.
    out += help_section(
        11, QT_TRANSLATE_NOOP("MainWindow", "Parental Controls"),
        help_lists({
            {nullptr,
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Access"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Protected categories show a lock icon and require PIN entry to view.")),
             }},
        }));
    // Passes a table straight in as content, without a sub-heading, so the section title is the
    // table's only caption.
    out += help_section(12, QT_TRANSLATE_NOOP("MainWindow", "Keyboard Shortcuts Reference"),
                        reference_key_table(keys));
    // The last section also ends with a rule, which on the finished page divides it from the
    // closing line that help_page adds.
    out += help_section(
        13, QT_TRANSLATE_NOOP("MainWindow", "Tips & Tricks"),
        help_lists({
            {nullptr,
             {
                 item(QT_TRANSLATE_NOOP("MainWindow", "Quick Category Access"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Star frequently used Xtream API categories to show them on the root "
                          "view.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Natural Sorting"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Use Natural A-Z sorting to properly order numbered channels.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "Context Menu"),
                      QT_TRANSLATE_NOOP(
                          "MainWindow",
                          "Right-click on the video for quick access to all menu options.")),
                 item(QT_TRANSLATE_NOOP("MainWindow", "EPG Updates"),
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "EPG data auto-updates periodically; manual refresh "
                                        "available in preferences.")),
             }},
        }));
    return out;
}

} // namespace

// Returns the configured site address in a normal form, or DEFAULT_SITE_URL when the setting is
// missing, is not a string, or is not a web address with a host. The callers can therefore use the
// result without checking it again.
QString site_url(const nlohmann::ordered_json& config) {
    // A config that is not an object, such as null, counts as one without the key. The string test
    // below is needed because get<std::string>() throws on other types, for example when the
    // setting holds a number.
    const auto it = config.is_object() ? config.find(SITE_URL_CONFIG_KEY) : config.end();
    if (it == config.end() || !it->is_string())
        return DEFAULT_SITE_URL;
    // StrictMode makes malformed text invalid instead of letting QUrl repair it. The blanks around
    // the value are trimmed first, so that they alone do not get it refused.
    QUrl url(QString::fromStdString(it->get<std::string>()).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address without a scheme falls back to the default too, as its scheme is empty. The host
    // test catches text that has a web scheme but names no server.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return DEFAULT_SITE_URL;
    // User info is removed because the address is shown and copied as text. Query and fragment
    // have to go because callers append page paths at the end, where they would otherwise become
    // part of the query.
    url.setUserInfo(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    QString path = url.path();
    // Removes every trailing slash, not just one: the path "/tv//" becomes "/tv", and "/" becomes
    // empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url.toString();
}

QString site_host(const QString& site) {
    // Host alone, without scheme, port or path, for use as the visible link text. Text without a
    // host gives an empty string.
    return QUrl(site).host();
}

// Covers both quote characters as well as the ampersand and angle brackets, so the result fits
// inside a quoted attribute as well as between tags.
QString html_escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    // A single pass over the input means that an ampersand written by one replacement is never
    // escaped a second time, as chained replace calls could do if done in the wrong order.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#x27;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes one table per section. Titles, descriptions and word-like keys are translated here, at
// build time, because shortcut_sections holds only source strings.
QString shortcuts_page(const KeyText& keys) {
    QString html = QStringLiteral("<h2 style=\"text-align: center;\">") +
                   tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Keyboard Shortcuts")) +
                   QStringLiteral("</h2>");
    for (const ShortcutSection& section : shortcut_sections()) {
        html += QStringLiteral("<h3>") + tr_mw(section.title) + QStringLiteral("</h3>");
        html += QStringLiteral("<table width=\"100%\" cellpadding=\"5\">");
        for (const ShortcutRow& row : section.rows) {
            // "Mouse Scroll" takes the tr_mw path; "Ctrl+P" or "F / F11" is decoded and handed to
            // `keys`, which returns the form to display.
            const QString key = row.key_translated ? tr_mw(row.key) : keys(fixed(row.key));
            // The key column has one width in every section, so the descriptions line up.
            html += QStringLiteral("<tr><td width=\"35%\"><b>") + key +
                    QStringLiteral("</b></td><td>") + tr_mw(row.description) +
                    QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

// The rule after the introduction sets it off from section 1. None is added before the closing
// line, because help_section already ends each section with one.
QString help_page(const KeyText& keys) {
    return QStringLiteral("<h2 style=\"text-align:center;\">") +
           tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Daneth Player Help")) +
           QStringLiteral("</h2><p style=\"text-align:center;\"><i>") +
           tr_mw(QT_TRANSLATE_NOOP("MainWindow", "A comprehensive guide to all features")) +
           QStringLiteral("</i></p><hr>") + help_sections(keys) +
           QStringLiteral("<p style=\"text-align:center;\"><i>") +
           tr_mw(QT_TRANSLATE_NOOP("MainWindow", "For keyboard shortcuts, see Help menu.")) +
           QStringLiteral("</i></p>");
}

// Writes a paragraph per component in the order of `rows`: its name as a link to its page, its
// licence, and links to the bundled licence texts. With no rows, just the opening and closing
// paragraphs remain.
QString notices_page(const std::vector<ThirdPartyComponent>& rows, const QString& muted_colour) {
    // Translated and escaped once, ahead of the loop, since the same words are used for every
    // component.
    const QString full_text = html_escape(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Full text:")));
    QString paragraphs;
    for (const ThirdPartyComponent& row : rows) {
        QStringList links;
        // One arg() call fills both markers, as it replaces every occurrence of the lowest number,
        // so the link target and its text are the same key. The "license" scheme is what the
        // notices window tests to tell these links from web addresses; the two have to change
        // together.
        for (const QString& key : row.licence_ids)
            links << QStringLiteral("<a href=\"license:%1\">%1</a>").arg(key);
        QString licence_line;
        // A component without licence keys gets no "Full text:" line, which would otherwise stand
        // there with nothing after it.
        if (!links.isEmpty())
            licence_line = QStringLiteral("<br><span style=\"color:") + muted_colour +
                           QStringLiteral("\">") + full_text + QLatin1Char(' ') +
                           links.join(QLatin1Char(' ')) + QStringLiteral("</span>");
        paragraphs += QStringLiteral("<p style=\"margin:0 0 10px 0\"><a href=\"") + row.url +
                      QStringLiteral("\"><b>") + html_escape(row.name) +
                      QStringLiteral("</b></a><br>") + html_escape(row.licence) + licence_line +
                      QStringLiteral("</p>");
    }
    // The player's name is inserted after the lookup, so the source text with its %1 marker stays
    // the key for translation. Escaping comes last, over the complete sentence, and so covers the
    // name as well.
    const QString intro =
        tr_mw(
            QT_TRANSLATE_NOOP(
                "MainWindow",
                "%1 is built with the following open-source software. Each component is used under "
                "its own license, and the full license texts are included with the application."))
            .arg(PLAYER_NAME);
    const QString closing = tr_mw(QT_TRANSLATE_NOOP(
        "MainWindow",
        "Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and "
        "more) are each used under their own open-source license. Their copyright notices "
        "are included in the package."));
    // Introduction and closing are plain text up to this point and are escaped here; `paragraphs`
    // is already markup and must not be escaped again.
    return QStringLiteral("<p>") + html_escape(intro) + QStringLiteral("</p>") + paragraphs +
           QStringLiteral("<p style=\"color:") + muted_colour + QStringLiteral("\">") +
           html_escape(closing) + QStringLiteral("</p>");
}

// Gives the notices page's links their colour and takes away the underline. The caller has to set
// this on the document before it loads the HTML.
QString notices_link_sheet(const QString& link_colour) {
    return QStringLiteral("a { color: ") + link_colour +
           QStringLiteral("; text-decoration: none; }");
}

// The gate between a clicked link and a file name: _show_license_text builds a path only from a
// key that some component lists. A newly bundled licence file thus cannot be opened until its key
// is in the table.
bool names_licence_key(const std::vector<ThirdPartyComponent>& rows, const QString& key) {
    for (const ThirdPartyComponent& row : rows)
        if (row.licence_ids.contains(key))
            return true;
    return false;
}

// Gives "2025" up to and including that year, which also covers a computer clock set too early,
// and a range afterwards: 2027 gives "2025-2027".
QString about_years(int this_year) {
    if (this_year <= 2025)
        return QStringLiteral("2025");
    return QStringLiteral("2025-") + QString::number(this_year).rightJustified(4, QLatin1Char('0'));
}

// The address is appended after the translation and not inserted by a marker, so a translation
// cannot lose it. The text claims that the copy was made, so it fits only where the caller fills
// the clipboard before showing it.
QString browser_fallback_text(const QString& address) {
    return tr_mw(QT_TRANSLATE_NOOP(
               "MainWindow",
               "We could not open your browser. The address has been copied to your clipboard:")) +
           QStringLiteral("\n\n") + address;
}

// Shows `path` exactly as given; _open_folder passes the form with native separators, the same one
// it has copied.
QString folder_fallback_text(const QString& path) {
    return tr_mw(QT_TRANSLATE_NOOP(
               "MainWindow",
               "We could not open the folder. Its path has been copied to your clipboard:")) +
           QStringLiteral("\n\n") + path;
}

} // namespace reference_pages
