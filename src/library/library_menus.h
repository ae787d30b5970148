#pragma once
// Menu fillers and clipboard helpers of the library lists. The main window owns the menus and the
// lists and passes callbacks that do the loading and playing.

#include "library/library_lists.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace library {

// A menu label for a text: "&" doubled, so that it shows as typed and makes no shortcut.
QString menu_label(const QString& text);

// ---- History ----

struct HistorySelection {
    QString url;
    QString name;
};
// Reads an action's data as the history slot does: a map gives url and name, a text is the url;
// nullopt when the url is empty.
std::optional<HistorySelection> history_selection(const QVariant& data);

// Clears `menu` and adds one action per history entry with a url (label: name, else the url with
// credentials masked; data: the map {url, name}), each calling `on_selected` with the entry read
// back from its data; when no entry is shown, one disabled "(empty)".
void fill_history_menu(QMenu* menu, const Json& history,
                       std::function<void(const HistorySelection&)> on_selected);

// ---- Recent streams ----

struct RecentSelection {
    QString url;
    QString name;  // the entry's name, else its url
    QString label; // what the play shows: the name, with " (Last played)" for the newest
    QString resume_key;
    QString entry_type;
    Json epg_ctx = nullptr;
    bool newest = false;
};

// Clears `menu` and adds one action per recent stream with a url (the newest labelled name + " (" +
// "Last played" + ")"; an unnamed one shows its url with credentials masked), each calling
// `on_selected`; none gives one disabled "(no recent streams)".
void fill_recent_menu(QMenu* menu, const Json& recent,
                      std::function<void(const RecentSelection&)> on_selected);

struct RecentStreamPlay {
    QString url;
    QString label;      // also the record name of the play
    QString resume_key; // the stored key, so that a replay finds its resume position
    QString entry_type;
    Json epg_ctx = nullptr;
};

// A new scrollable "Recent Streams" menu owned by `parent_menu`: the first 10 recent streams
// labelled name, else url (credentials masked in the label only), else "Stream", or one disabled
// "No recent streams".
QMenu* _build_recent_streams_menu(QMenu* parent_menu, const Json& recent,
                                  std::function<void(const RecentStreamPlay&)> on_play);

// ---- Clipboard ----

enum class CopyResult { Nothing, Copied, Failed };

// Puts the URL on the clipboard, shows "Stream URL copied" at the pointer and logs only the
// length; on failure logs the error and warns "Could not copy to the clipboard.". An empty URL
// does nothing.
CopyResult copy_stream_url(const QString& url, QWidget* parent = nullptr);
// Puts the copyable form of the title on the clipboard; nothing when no text remains.
CopyResult copy_stream_title(const QString& title);

// Appends "Copy Stream URL" when there is a URL to copy (see _copyable_stream_url).
void _add_copy_url_action(QMenu* menu, const QString& url, const Json& extra = nullptr,
                          QWidget* parent = nullptr);
// Appends "Copy Stream Title" when the title has text left without its markers.
void _add_copy_title_action(QMenu* menu, const QString& title);

} // namespace library
