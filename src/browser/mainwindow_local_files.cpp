// Playlist sources that are files on the user's disk: telling them from URLs, keeping a
// private copy of a file the user adds, and the sandboxed build's check for files that must be
// chosen again.
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "playlists/playlist_entry.h"
#include "playlists/playlist_store.h"

#include <QFileInfo>
#include <QUrl>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

bool MainWindow::_is_local_file(const QString& source) const {
    return is_local_file(source);
}

std::optional<QString> MainWindow::_store_playlist_file(const QString& src_path,
                                                        const QString& playlist_name) {
    if (!QFileInfo::exists(src_path)) {
        prompter().warning(this, tr("Playlist Import"), tr("File not found:") + u'\n' + src_path);
        return std::nullopt;
    }
    try {
        return store_playlist_copy(playlists_dir, src_path, playlist_name);
    } catch (const std::exception& e) {
        const QString why = error_text(e);
        debug_print(QStringLiteral("Failed to store playlist file: ") + why);
        prompter().warning(this, tr("Playlist Import"),
                           tr("Failed to import playlist file:") + u'\n' + why);
        return std::nullopt;
    }
}

bool MainWindow::_local_file_needs_reopening(const QString& source) const {
    if (!_store_build)
        return false;
#if defined(Q_OS_UNIX)
    const QString path =
        source.startsWith(QLatin1String("file://")) ? QUrl(source).toLocalFile() : source;
    if (!path.startsWith(u'/'))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // The sandbox refuses a file from an earlier session with EPERM; EACCES is ordinary.
    return errno == EPERM;
#else
    Q_UNUSED(source);
    return false;
#endif
}

void MainWindow::_tell_to_open_file_again() {
    prompter().information(
        this, tr("File"),
        tr("macOS lets Daneth Player open a file from an earlier session only after you choose "
           "it again. Drag the file onto the window, or open it again from the File menu."));
}
