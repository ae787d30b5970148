/*
 * Chooses short texts for display: the window title, the label of a playlist source and the
 * heading of an Xtream kind. The functions keep no state and test their candidates in a fixed
 * order, returning at the first that fits, so the order of the tests is the rule itself.
 */
#include "mainwindow/titles.h"

#include "platform/app_constants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace titles {

QString window_title(const QString& extra, const QString& current_channel_name, bool showing_detail,
                     const QString& detail_title, const QString& current_playlist_name) {
    // The view or item an operation has just shown, else the stream that plays.
    for (const QString* candidate : {&extra, &current_channel_name}) {
        if (!candidate->isEmpty())
            return *candidate;
    }
    if (showing_detail && !detail_title.isEmpty())
        return detail_title;
    if (!current_playlist_name.isEmpty())
        return current_playlist_name;
    return PLAYER_NAME;
}

QString friendly_source_label(const QString& source, const QString& name) {
    if (!name.isEmpty())
        return name;
    if (source.isEmpty())
        return QStringLiteral("Playlist");
    const qsizetype scheme_end = source.indexOf(QStringLiteral("://"));
    if (scheme_end >= 0) {
        QString netloc = source.mid(scheme_end + 3);
        // The path, query and fragment are cut off before the search for "@", so an "@" further
        // along the URL is not taken for the end of the user information.
        const qsizetype end = netloc.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
        if (end >= 0)
            netloc.truncate(end);
        // The last "@" counts, since a password may itself contain one.
        const qsizetype at = netloc.lastIndexOf(QLatin1Char('@'));
        if (at >= 0)
            netloc = netloc.mid(at + 1);
        return netloc.isEmpty() ? source : netloc;
    }
    const QString file = QFileInfo(source).fileName();
    return file.isEmpty() ? source : file;
}

QString xtream_kind_label(const QString& kind) {
    if (kind == QLatin1String("live"))
        return QCoreApplication::translate("MainWindow", "LIVE TV");
    if (kind == QLatin1String("vod"))
        return QCoreApplication::translate("MainWindow", "MOVIES");
    if (kind == QLatin1String("series"))
        return QCoreApplication::translate("MainWindow", "SERIES");
    // An unknown kind is shown untranslated, so "radio" gives "RADIO".
    return kind.toUpper();
}

} // namespace titles
