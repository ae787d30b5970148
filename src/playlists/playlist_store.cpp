/*
 * Turns a playlist's name and its source file name into a file name, claims that name on disk as
 * an empty file, then streams the source over it. The claim comes before the copy, so the name
 * stays occupied while the data is being written. Failures surface as OsError, and once the name
 * is claimed a failure also removes the target before the error travels on.
 */
#include "playlists/playlist_store.h"

#include "platform/fsutil.h"
#include "playlists/playlist_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using fsutil::OsError;

QString stored_playlist_suffix(const QString& src_file_name) {
    const QString ext = file_last_extension(src_file_name);
    return ext.isEmpty() ? QStringLiteral(".m3u") : ext;
}

QString stored_playlist_base_name(const QString& playlist_name, const QString& src_file_name) {
    QString base = playlist_name.trimmed();
    if (base.isEmpty())
        base = file_stem(src_file_name);
    if (base.isEmpty())
        base = QStringLiteral("playlist");
    // "My List (HD)!" becomes "My_List_HD_" here, since " (" and ")!" are one run each, and the
    // loops below trim it to "My_List_HD".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    base.replace(unsafe, QStringLiteral("_"));
    qsizetype start = 0, end = base.size();
    while (start < end && base[start] == u'_')
        ++start;
    while (end > start && base[end - 1] == u'_')
        --end;
    base = base.sliced(start, end - start);
    if (base.isEmpty())
        base = QStringLiteral("playlist");
    return fsutil::safe_filename(base);
}

namespace {
bool name_taken(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link to its target and is false for a dangling one, hence the second
    // test.
    return info.exists() || info.isSymLink();
}
} // namespace

QString claim_stored_playlist_name(const QString& folder, const QString& base,
                                   const QString& suffix) {
    const QDir dir(folder);
    for (qint64 counter = 0;; ++counter) {
        const QString candidate = dir.filePath(
            counter == 0 ? base + suffix : base + u'_' + QString::number(counter) + suffix);
        if (name_taken(candidate))
            continue;
        // O_EXCL: of two instances racing for this name, exactly one creates it.
        QFile claim(candidate);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            claim.close();
            return candidate;
        }
        if (name_taken(candidate))
            continue; // taken between the test and the create
        // The name is still free, so the create failed for another reason, such as a folder that
        // refuses writing. Trying further numbers could then go on without end.
        throw OsError(QStringLiteral("cannot create '%1': %2").arg(candidate, claim.errorString()));
    }
}

QString store_playlist_copy(const QString& folder, const QString& src_path,
                            const QString& playlist_name) {
    if (!QDir().mkpath(folder))
        throw OsError(QStringLiteral("cannot create the folder '%1'").arg(folder));
    const QFileInfo src_info(src_path);
    if (src_info.isDir())
        throw OsError(QStringLiteral("'%1' is a folder, not a file").arg(src_path));
    // Opened before a name is claimed, so an unreadable source leaves no empty file in the folder.
    QFile src(src_path);
    if (!src.open(QIODevice::ReadOnly))
        throw OsError(QStringLiteral("cannot read '%1': %2").arg(src_path, src.errorString()));

    const QString file_name = src_info.fileName();
    const QString target =
        claim_stored_playlist_name(folder, stored_playlist_base_name(playlist_name, file_name),
                                   stored_playlist_suffix(file_name));
    try {
        // Streamed into a temporary file and moved over the claimed name, so the copy is never
        // seen half written.
        fsutil::write_file_atomic(target, [&](QIODevice& out) {
            constexpr qint64 CHUNK = 1 << 20;
            while (!src.atEnd()) {
                const QByteArray block = src.read(CHUNK);
                // An empty block can mean the end or a failed read; only error() tells them apart.
                if (block.isEmpty() && src.error() != QFileDevice::NoError)
                    throw OsError(
                        QStringLiteral("cannot read '%1': %2").arg(src_path, src.errorString()));
                if (out.write(block) != block.size())
                    throw OsError(
                        QStringLiteral("cannot write '%1': %2").arg(target, out.errorString()));
            }
        });
        if (!QFile::setPermissions(target, src_info.permissions()))
            throw OsError(QStringLiteral("cannot set the permissions of '%1'").arg(target));
    } catch (...) {
        // This call created the name itself, so removing it takes nobody else's copy.
        QFile::remove(target);
        throw;
    }
    return target;
}
