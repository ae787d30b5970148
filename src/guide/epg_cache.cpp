/*
 * Maps a guide URL to a fixed file name in the cache folder and answers questions about what is
 * stored there. The path functions build on one another and only compute strings; the lookup and
 * the size total read the disk. Nothing here creates, changes or deletes a file.
 */
#include "guide/epg_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace fs = std::filesystem;

QString epg_cache_dir(const QString& config_dir) {
    return QDir(config_dir).filePath(QStringLiteral("epg_cache"));
}

QString epg_cache_key(const QString& url) {
    const QByteArray digest =
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Changing this length or the hash would orphan guides already stored, as lookups rebuild the
    // name from the URL.
    return QString::fromLatin1(digest.left(16));
}

QString epg_cache_xml_path(const QString& config_dir, const QString& url) {
    return QDir(epg_cache_dir(config_dir)).filePath(epg_cache_key(url) + QStringLiteral(".xml"));
}

QString epg_sibling_path(const QString& guide_path, const QString& suffix) {
    const QString file_name = QFileInfo(guide_path).fileName();
    QString name = file_name;
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading or trailing dot doesn't count as a suffix. With ".tmp", "a.xml.gz" becomes
    // "a.xml.tmp", while ".xml" becomes ".xml.tmp".
    if (dot > 0 && dot < name.size() - 1)
        name.truncate(dot);
    return guide_path.left(guide_path.size() - file_name.size()) + name + suffix;
}

std::optional<QString> epg_cached_path_for_url(const QString& config_dir,
                                               const std::optional<QString>& epg_url) {
    if (!epg_url || epg_url->isEmpty())
        return std::nullopt;
    const QString path = epg_cache_xml_path(config_dir, *epg_url);
    if (QFileInfo::exists(path))
        return path;
    return std::nullopt;
}

qint64 epg_cache_size(const QString& config_dir) {
    const fs::path dir(QFile::encodeName(epg_cache_dir(config_dir)).toStdString());
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return 0;
    qint64 total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        std::error_code fec;
        if (!entry.is_regular_file(fec) || fec)
            continue;
        const auto size = fs::file_size(entry.path(), fec);
        // On failure file_size returns the largest unsigned value, so the error must be tested
        // before adding.
        if (fec)
            continue;
        total += static_cast<qint64>(size);
    }
    return total;
}
