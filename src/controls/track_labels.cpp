/*
 * Turns track data and menu texts into display strings, and works out where an upward-opening menu
 * goes. The functions keep no state and work on their arguments alone, apart from looking up
 * translations. Values arrive as QVariant: selection_text makes ids and selections into text,
 * which the numbered labels build on, and format_track_label falls back to such a label when a
 * track has nothing better.
 */
#include "controls/track_labels.h"

#include <QCoreApplication>

#include <algorithm>

namespace track_labels {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and gives the source text back.
QString tr_(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

QString field_text(const QVariantMap& track, const QString& key) {
    const QVariant v = track.value(key);
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}

} // namespace

QString selection_text(const std::optional<QVariant>& value) {
    if (!value || !value->isValid() || value->isNull())
        return QString();
    const QVariant& v = *value;
    switch (v.typeId()) {
    case QMetaType::Bool:
        // False becomes empty text, which subtitles_off counts as off.
        return v.toBool() ? QStringLiteral("yes") : QString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole numbers go through an integer, because QString::number(double) keeps six
        // significant digits: 1234567.0 would become "1.23457e+06" instead of "1234567".
        if (d == static_cast<double>(static_cast<long long>(d)))
            return QString::number(static_cast<long long>(d));
        return QString::number(d);
    }
    default:
        return v.toString();
    }
}

QString track_number_label(const QString& kind, const QVariant& track_id) {
    const QString k = kind.toLower();
    const QString id = selection_text(track_id);
    QString tmpl;
    if (k == QLatin1String("video"))
        tmpl = tr_(QT_TRANSLATE_NOOP("MainWindow", "Video {n}"));
    else if (k == QLatin1String("audio"))
        tmpl = tr_(QT_TRANSLATE_NOOP("MainWindow", "Audio {n}"));
    else if (k == QLatin1String("sub") || k == QLatin1String("subtitle"))
        tmpl = tr_(QT_TRANSLATE_NOOP("MainWindow", "Subtitle {n}"));
    else
        return id;
    // The number goes in after translation, so a translation can place "{n}" anywhere in its text.
    return tmpl.replace(QStringLiteral("{n}"), id);
}

QString format_track_label(const QVariantMap& track, const QString& kind) {
    const QString lang = field_text(track, QStringLiteral("lang"));
    const QString title = field_text(track, QStringLiteral("title"));
    const QString codec = field_text(track, QStringLiteral("codec"));
    QStringList parts;
    if (!title.isEmpty())
        parts << title;
    if (!lang.isEmpty())
        parts << lang;
    QString label = parts.join(QStringLiteral(" / "));
    // An empty join means neither title nor language was present; the codec is tried next, then
    // the number. A default track titled "Commentary" with language "en" ends as "Commentary / en
    // (default)".
    if (label.isEmpty())
        label = codec;
    if (label.isEmpty())
        label = track_number_label(kind, track.value(QStringLiteral("id")));
    if (track.value(QStringLiteral("default")).toBool())
        label = tr_(QT_TRANSLATE_NOOP("MainWindow", "{label} (default)"))
                    .replace(QStringLiteral("{label}"), label);
    return label;
}

QString format_menu_label(const QString& title, const QString& shortcut) {
    if (shortcut.isEmpty())
        return title;
    // QMenu shows what follows a tab in its shortcut column.
    return title + QLatin1Char('\t') + shortcut;
}

bool subtitles_off(const QString& sid_text) {
    const QString s = sid_text.toLower();
    return s.isEmpty() || s == QLatin1String("no") || s == QLatin1String("0");
}

QVariantList tracks_of_type(const std::optional<QVariant>& track_list, const QString& type) {
    QVariantList kept;
    if (!track_list)
        return kept;
    const QVariantList all = track_list->toList();
    for (const QVariant& entry : all) {
        if (entry.typeId() != QMetaType::QVariantMap)
            continue;
        if (entry.toMap().value(QStringLiteral("type")).toString() == type)
            kept << entry;
    }
    return kept;
}

// Works in global pixels. Take a button at (1800, 700), a gap of 4, a 200x900 menu and a 1920x1080
// screen at the origin: x is pulled back to 1720, the height is capped at 696, and a menu that
// fills the cap starts at y 0.
DropupPlacement dropup_placement(const QPoint& btn_top_left, const QSize& size_hint,
                                 const std::optional<QRect>& screen_geo, int gap,
                                 const std::function<QSize(int max_height)>& capped_hint) {
    const int top_margin = 0;
    int x = btn_top_left.x();
    const int available_bottom = btn_top_left.y() - gap;
    int max_height = size_hint.height();
    if (screen_geo) {
        const QRect& geo = *screen_geo;
        // On a screen narrower than the menu the limit falls back to the screen's left edge, so
        // the menu's start stays visible.
        const int max_x = geo.x() + std::max(0, geo.width() - size_hint.width());
        x = std::min(std::max(x, geo.x()), max_x);
        const int available_height = std::max(0, available_bottom - (geo.y() + top_margin));
        // With no room above the button, the cap is the full screen height; the clamp on y below
        // then starts the menu at the screen's top.
        max_height = available_height > 0 ? available_height : geo.height();
    }
    DropupPlacement placement;
    QSize menu_size = size_hint;
    if (max_height > 0) {
        placement.max_height = max_height;
        // Measured again, since the cap may change the size; y must follow from the height really
        // shown, or the menu would not end at the button.
        if (capped_hint)
            menu_size = capped_hint(max_height);
    }
    const int display_height =
        max_height > 0 ? std::min(menu_size.height(), max_height) : menu_size.height();
    int y = available_bottom - display_height;
    if (screen_geo)
        y = std::max(screen_geo->y() + top_margin, y);
    placement.pos = QPoint(x, y);
    return placement;
}

QString fill_s(QString tmpl, const QString& value) {
    const qsizetype at = tmpl.indexOf(QStringLiteral("%s"));
    // Without a "%s" the template comes back unchanged and the value is dropped.
    if (at >= 0)
        tmpl.replace(at, 2, value);
    return tmpl;
}

} // namespace track_labels
