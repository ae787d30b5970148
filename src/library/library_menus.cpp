/*
 * Turns the stored library lists into menu actions and puts stream addresses and titles on the
 * clipboard. A list menu is built by walking the JSON array, skipping elements it cannot use, and
 * connecting an action per entry to the caller's callback; one disabled placeholder stands in when
 * nothing was added. Labels are masked first and have their ampersands doubled last, while the
 * callback gets the unmasked address. The copy actions settle their text when the menu is built,
 * so a click copies that text even if the record has changed since.
 */
#include "library/library_menus.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "base/window_text.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QToolTip>
#include <exception>

namespace library {

namespace {

void add_placeholder(QMenu* menu, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setEnabled(false);
}

// A variant of another type, such as a number, gives an empty text rather than its converted
// value, so history_selection treats it as no url.
QString text_of(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// Sets the clipboard text; the error text when that is impossible.
std::optional<QString> set_clipboard_text(const QString& text) {
    try {
        // The cast gives null both without an application object and with a plain
        // QCoreApplication, and in neither case is there a clipboard to ask for.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QStringLiteral("no application clipboard");
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return QStringLiteral("no application clipboard");
        clipboard->setText(text);
        return std::nullopt;
    } catch (const std::exception& e) {
        return error_text(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The text a menu shows for an entry: its name, or its address with any credentials masked when
// it has no name of its own.
QString shown_text(const QString& name, const QString& url) {
    // A name equal to the url counts as no name. Loaded text entries have the same text in both
    // fields, and showing such a name as it is would show the credentials in the address.
    return !name.isEmpty() && name != url ? name : redact(url);
}

QString last_played_suffix() {
    return QStringLiteral(" (") + tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Last played")) +
           QStringLiteral(")");
}

} // namespace

// "News & Sport" becomes "News && Sport", which Qt draws with a single ampersand. Use it on labels
// only, not on the url or name handed to a callback.
QString menu_label(const QString& text) {
    QString out = text;
    out.replace(u'&', QStringLiteral("&&"));
    return out;
}

// ---- History ----

std::optional<HistorySelection> history_selection(const QVariant& data) {
    HistorySelection s;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = data.toMap();
        s.url = text_of(m.value(QStringLiteral("url")));
        s.name = text_of(m.value(QStringLiteral("name")));
    } else {
        s.url = text_of(data);
    }
    if (s.url.isEmpty())
        return std::nullopt;
    return s;
}

void fill_history_menu(QMenu* menu, const Json& history,
                       std::function<void(const HistorySelection&)> on_selected) {
    if (!menu)
        return;
    // Clearing also deletes the actions the menu owns, and their connections go with them, so a
    // refill does not pile up old entries.
    menu->clear();
    int added = 0;
    if (history.is_array()) {
        for (const auto& entry : history) {
            const QString url = json_text(entry, "url");
            if (url.isEmpty())
                continue;
            const QString name = json_text(entry, "name");
            QAction* a = menu->addAction(menu_label(shown_text(name, url)));
            // The data holds the url and name as stored, because the label is masked and escaped
            // and could not be loaded from.
            a->setData(QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("name"), name}});
            // The menu is the context object, so the connection ends with it. The captured action
            // is the sender itself and therefore exists whenever this runs.
            QObject::connect(a, &QAction::triggered, menu, [a, on_selected] {
                const auto s = history_selection(a->data());
                if (s && on_selected)
                    on_selected(*s);
            });
            ++added;
        }
    }
    if (added == 0)
        add_placeholder(menu, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "(empty)")));
}

// ---- Recent streams ----

void fill_recent_menu(QMenu* menu, const Json& recent,
                      std::function<void(const RecentSelection&)> on_selected) {
    if (!menu)
        return;
    menu->clear();
    int added = 0;
    if (recent.is_array()) {
        for (const auto& entry : recent) {
            RecentSelection s;
            s.url = json_text(entry, "url");
            if (s.url.isEmpty())
                continue;
            const QString name = json_text(entry, "name");
            s.name = name.isEmpty() ? s.url : name;
            s.resume_key = json_text(entry, "resume_key");
            s.entry_type = json_text(entry, "type");
            // operator[] on a const JSON map requires the key to exist, so contains() has to come
            // first. A context that is not a map leaves epg_ctx null.
            if (entry.contains("epg_ctx") && entry["epg_ctx"].is_object())
                s.epg_ctx = entry["epg_ctx"];
            // The newest is the first entry shown, not the first of the array: when element 0 has
            // no url, element 1 gets the suffix.
            s.newest = added == 0;
            // This label is for the caller and holds the plain url when the entry has no name;
            // only the menu's own text below is masked.
            s.label = s.newest ? s.name + last_played_suffix() : s.name;
            const QString shown = shown_text(name, s.url);
            QAction* a =
                menu->addAction(menu_label(s.newest ? shown + last_played_suffix() : shown));
            // The selection is captured by value, because the list may be replaced between the
            // filling and the click.
            QObject::connect(a, &QAction::triggered, menu, [s, on_selected] {
                if (on_selected)
                    on_selected(s);
            });
            ++added;
        }
    }
    if (added == 0)
        add_placeholder(menu, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "(no recent streams)")));
}

QMenu* _build_recent_streams_menu(QMenu* parent_menu, const Json& recent,
                                  std::function<void(const RecentStreamPlay&)> on_play) {
    auto* menu = new QMenu(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Recent Streams")), parent_menu);
    // Lets a menu taller than the screen scroll instead of breaking into columns.
    menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    int added = 0;
    if (recent.is_array()) {
        std::size_t taken = 0;
        for (const auto& entry : recent) {
            // The limit counts array elements, not actions, so a skipped element uses up a place:
            // two non-maps among the first ten leave eight actions.
            if (taken++ >= RECENT_MAX_ENTRIES)
                break;
            if (!entry.is_object())
                continue;
            // Unlike fill_recent_menu, this keeps an entry without a url, so on_play can be called
            // with an empty one.
            RecentStreamPlay p;
            p.url = json_text(entry, "url");
            const QString name = json_text(entry, "name");
            p.label =
                !name.isEmpty()
                    ? name
                    : (!p.url.isEmpty() ? p.url : tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Stream")));
            p.resume_key = json_text(entry, "resume_key");
            p.entry_type = json_text(entry, "type");
            if (entry.contains("epg_ctx") && entry["epg_ctx"].is_object())
                p.epg_ctx = entry["epg_ctx"];
            // Without a url the label is the name or "Stream" and there is nothing to mask.
            // Otherwise the masked text is shown while p.label keeps the plain one.
            QAction* a =
                menu->addAction(menu_label(p.url.isEmpty() ? p.label : shown_text(name, p.url)));
            QObject::connect(a, &QAction::triggered, menu, [p, on_play] {
                if (on_play)
                    on_play(p);
            });
            ++added;
        }
    }
    if (added == 0)
        add_placeholder(menu, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "No recent streams")));
    return menu;
}

// ---- Clipboard ----

CopyResult copy_stream_url(const QString& url, QWidget* parent) {
    if (url.isEmpty())
        return CopyResult::Nothing;
    // A value here is the error text, so entering the branch means the copy failed.
    if (const auto error = set_clipboard_text(url)) {
        debug_print(QStringLiteral("[copy] clipboard failed: ") + *error);
        prompter().warning(
            parent, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Copy Stream URL")),
            tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Could not copy to the clipboard.")));
        return CopyResult::Failed;
    }
    QToolTip::showText(QCursor::pos(), tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Stream URL copied")),
                       parent);
    debug_print(copy_stream_url_debug_line(url));
    return CopyResult::Copied;
}

CopyResult copy_stream_title(const QString& title) {
    const QString text = _copyable_stream_title(title);
    if (text.isEmpty())
        return CopyResult::Nothing;
    // A failure is only logged here, with no message box; the caller learns of it from the result.
    if (const auto error = set_clipboard_text(text)) {
        debug_print(QStringLiteral("[copy] clipboard failed: ") + *error);
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

void _add_copy_url_action(QMenu* menu, const QString& url, const Json& extra, QWidget* parent) {
    if (!menu)
        return;
    const QString text = _copyable_stream_url(url, extra);
    if (text.isEmpty())
        return;
    QAction* a = menu->addAction(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Copy Stream URL")));
    // The widget may be destroyed while the menu still exists. The guarded pointer then gives
    // null, and the tooltip or warning appears without a parent.
    QObject::connect(a, &QAction::triggered, menu, [text, owner = QPointer<QWidget>(parent)] {
        copy_stream_url(text, owner.data());
    });
}

void _add_copy_title_action(QMenu* menu, const QString& title) {
    if (!menu)
        return;
    // Tested here only to decide whether to offer the action. copy_stream_title strips the text
    // again on the click, starting from this already stripped form.
    const QString text = _copyable_stream_title(title);
    if (text.isEmpty())
        return;
    QAction* a = menu->addAction(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Copy Stream Title")));
    QObject::connect(a, &QAction::triggered, menu, [text] { copy_stream_title(text); });
}

} // namespace library
