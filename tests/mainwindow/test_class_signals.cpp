// The program's QObject classes, their bases and their signals as Qt's meta-object system sees
// them, held against a table: a renamed, lost or retyped signal fails here, and so does a new
// class with a Q_OBJECT macro that the table does not list.
#include "adverts/watermark_label.h"
#include "adverts/watermark_pick.h"
#include "adverts/watermark_prefetcher.h"
#include "base/handover.h"
#include "browser/channel_sort_thread.h"
#include "browser/measured_list_widget.h"
#include "cleanup/cleanup_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/proxy_test_worker.h"
#include "dialogs/stream_info_window.h"
#include "guide/epg_fetch_thread.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_item_delegate.h"
#include "logos/icon_loader.h"
#include "mainwindow/mainwindow.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/channel_picker_load_thread.h"
#include "multiview/layout_thumbnail_widget.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "playlists/eliding_button.h"
#include "playlists/playlist_fetch_thread.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/playlist_manager_dialog.h"
#include "playlists/startup_playlist_read.h"
#include "recording/recording_indicator.h"
#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/fitter.h"
#include "tv_guide/guide_timeline_view.h"
#include "tv_guide/now_marker_overlay.h"
#include "tv_guide/tv_guide_window.h"
#include "video/gl_video_surface.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "window_modes/pip_window.h"
#include "workers/binary_downloader.h"
#include "workers/json_fetchers.h"
#include "workers/worker.h"
#include "xtream/artwork_loader.h"
#include "xtream/xtream_request_thread.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One expected class, which the first test compares with what Qt reports and the second looks up
// by name. The row owns nothing but its signal list: the meta-object is the class's own static one
// and the names are string literals, so all of them outlive the table.
struct ClassRow {
    // Taken as &X::staticMetaObject, so a class that is renamed or removed stops the build here
    // before any test runs.
    const QMetaObject* meta;
    // Qualified with its namespace, as className() gives it: "screen_fit::Fitter", not "Fitter".
    // The second test cuts the namespace off again.
    const char* name;
    // The direct parent in the meta-object chain, not the Qt class at its root: MPVWidget names
    // MpvPlayerEvents here, although that is itself a QWidget. A base without Q_OBJECT has no
    // meta-object of its own, so the nearest ancestor that has one counts.
    const char* base;
    // Holds only signals the class declares itself; inherited ones belong in the row of the base,
    // which is why MPVWidget's list is empty. A signal with a default argument needs one entry for
    // each form, since moc also records the shorter signature, as with QObject's
    // destroyed(QObject*) and destroyed().
    QStringList signal_list; // as moc normalizes them (qint64 is qlonglong), in order
};

// Lets a row spell its signals as plain literals. Rows for classes without signals pass {}
// instead, which gives the same empty list.
QStringList sigs(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

// Shared by both tests. To add a class, include its header and add a row anywhere: neither test
// depends on the order of the rows, only on the order of signals within one.
const std::vector<ClassRow>& class_table() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no Qt strings are created during static initialization.
    static const std::vector<ClassRow> rows = {
        // Main window. The two playlist signals report a load's end to observers.
        {&MainWindow::staticMetaObject, "MainWindow", "QMainWindow",
         sigs({"playlistDataLoaded(PlaylistFetchResult,bool)",
               "playlistLoadFailed(WorkerError,bool)", "configSaveRequested()"})},
        // Video.
        // The player widget: its event thread's half declares the signals.
        {&MpvPlayerEvents::staticMetaObject, "MpvPlayerEvents", "QWidget",
         sigs({"errorOccurred(QString)",
               "playbackStarted()",
               "doubleClicked()",
               "fullscreenRequested()",
               "playbackFailed()",
               "playbackEnded(QString)",
               "streamEnded()",
               "positionUpdated(double,double)",
               "pauseToggled(bool,double)",
               "bufferingChanged(double,bool)",
               "rightClicked(QPoint)",
               "recordingStarted(QString)",
               "recordingStopped()",
               "recordingFailed(QString,QString)",
               "loadRefused(QString,QString)",
               "audioOutputOpened(QString)",
               "_playbackConfirmed(qlonglong,qlonglong)",
               "_playbackFailedFor(qlonglong)",
               "_playbackRedirected(qlonglong,qlonglong,int)",
               "_loadAnswered(int,int,qlonglong)",
               "_entryRefused(qlonglong,QString,QString)",
               "_videoOutputUp()"})},
        {&MPVWidget::staticMetaObject, "MPVWidget", "MpvPlayerEvents", {}},
        {&PlaceholderVideoWidget::staticMetaObject, "PlaceholderVideoWidget", "QWidget", {}},
        {&GLVideoSurface::staticMetaObject, "GLVideoSurface", "QOpenGLWidget",
         sigs({"frameReady()"})},
        // Workers, and the mailbox of calls handed from their threads.
        {&CallMailbox::staticMetaObject, "CallMailbox", "QObject", {}},
        {&IconLoader::staticMetaObject, "IconLoader", "QThread",
         sigs({"iconReady(QString,QString)"})},
        {&JsonKeyFetcher::staticMetaObject, "JsonKeyFetcher", "QThread",
         sigs({"resultReady(QString)", "error(WorkerError)"})},
        {&DaemonWorker::staticMetaObject, "DaemonWorker", "QObject", {}},
        {&JsonObjectFetcher::staticMetaObject, "JsonObjectFetcher", "DaemonWorker",
         sigs({"resultReady(nlohmann::ordered_json)", "error(WorkerError)"})},
        {&BinaryDownloader::staticMetaObject, "BinaryDownloader", "DaemonWorker",
         sigs({"resultReady(QString)", "error(QString)"})},
        {&WatermarkPrefetcher::staticMetaObject, "WatermarkPrefetcher", "DaemonWorker",
         sigs({"done(QVariant)"})},
        {&WatermarkPickLoader::staticMetaObject, "WatermarkPickLoader", "DaemonWorker",
         sigs({"loaded(QVariant)"})},
        {&EPGFetchThread::staticMetaObject, "EPGFetchThread", "QThread",
         sigs({"resultReady(nlohmann::ordered_json)", "error(WorkerError)"})},
        {&EPGXmlFetchThread::staticMetaObject, "EPGXmlFetchThread", "QThread",
         sigs({"progress(qlonglong,qlonglong)", "resultReady(EpgDownloadResult)",
               "error(WorkerError)"})},
        {&PlaylistFetchThread::staticMetaObject, "PlaylistFetchThread", "QThread",
         sigs({"resultReady(PlaylistFetchResult)", "error(WorkerError)"})},
        {&EPGIndexThread::staticMetaObject, "EPGIndexThread", "QThread",
         sigs({"resultReady(EpgIndexResult)", "error(QString)"})},
        {&EpgIndexCacheLoader::staticMetaObject, "EpgIndexCacheLoader", "QThread",
         sigs({"loaded(EpgIndexResult,bool)"})},
        {&ChannelSortThread::staticMetaObject, "ChannelSortThread", "QThread",
         sigs({"firstRowsReady()"})},
        {&StartupPlaylistRead::staticMetaObject, "StartupPlaylistRead", "QObject",
         sigs({"resultReady(PlaylistFetchResult,std::shared_ptr<browser::PreparedChannels>)",
               "error(WorkerError)", "finished()"})},
        {&XtreamRequestThread::staticMetaObject, "XtreamRequestThread", "QThread",
         sigs({"resultReady(XtreamAnswer)", "error(WorkerError)"})},
        {&ArtworkLoader::staticMetaObject, "ArtworkLoader", "QThread",
         sigs({"imageReady(QImage)", "failed(QString)"})},
        {&ProxyTestWorker::staticMetaObject, "ProxyTestWorker", "DaemonWorker",
         sigs({"succeeded(QString)", "statusFailed(int)", "failed(QString)"})},
        // Widgets, overlays and dialogs.
        {&ElidingButton::staticMetaObject, "ElidingButton", "QPushButton", {}},
        {&EpgItemDelegate::staticMetaObject, "EpgItemDelegate", "QStyledItemDelegate", {}},
        {&GuideTimelineView::staticMetaObject, "GuideTimelineView", "QTableView",
         sigs({"cellClicked(int,int)", "cellDoubleClicked(int,int)", "cellEntered(int,int)"})},
        {&MeasuredListWidget::staticMetaObject, "MeasuredListWidget", "QListWidget",
         sigs({"retiredRowsRemoved(int)"})},
        {&NowMarkerOverlay::staticMetaObject, "NowMarkerOverlay", "QWidget", {}},
        {&PiPWindow::staticMetaObject, "PiPWindow", "QWidget",
         sigs({"closed()", "restore_requested()"})},
        {&TVGuideWindow::staticMetaObject, "TVGuideWindow", "QDialog", {}},
        {&WatermarkLabel::staticMetaObject, "WatermarkLabel", "QLabel", sigs({"clicked()"})},
        {&RecordingIndicator::staticMetaObject, "RecordingIndicator", "QLabel", {}},
        {&PlaylistManagerDialog::staticMetaObject, "PlaylistManagerDialog", "QDialog", {}},
        {&PlaylistImportDialog::staticMetaObject, "PlaylistImportDialog", "QDialog", {}},
        {&PreferencesDialog::staticMetaObject, "PreferencesDialog", "QDialog", {}},
        {&CleanupDialog::staticMetaObject, "CleanupDialog", "QDialog", {}},
        {&StreamInfoWindow::staticMetaObject, "StreamInfoWindow", "QDialog", {}},
        {&screen_fit::Fitter::staticMetaObject, "screen_fit::Fitter", "QObject", {}},
        {&screen_fit::FitScrollArea::staticMetaObject,
         "screen_fit::FitScrollArea",
         "QScrollArea",
         {}},
        // Multiview.
        {&MultiViewWidget::staticMetaObject, "MultiViewWidget", "QWidget",
         sigs({"exit_requested()", "cell_double_clicked(int)", "active_cell_changed(int)",
               "resized()", "cell_player_started(int)"})},
        {&MultiViewCell::staticMetaObject, "MultiViewCell", "QFrame",
         sigs({"clicked()", "double_clicked()", "right_clicked(QPoint)", "stream_changed()",
               "stream_stopped()", "_loadRefused(int,bool,int)"})},
        {&LayoutThumbnailWidget::staticMetaObject, "LayoutThumbnailWidget", "QFrame",
         sigs({"clicked(QString)"})},
        {&ChannelPickerDialog::staticMetaObject, "ChannelPickerDialog", "QDialog",
         sigs({"channel_selected(QString,QString,QString)"})},
        {&ChannelPickerLoadThread::staticMetaObject, "ChannelPickerLoadThread", "QThread",
         sigs({"finished_loading(QList<Channel>)", "error_occurred(QString,QString)",
               "categories_loaded(nlohmann::ordered_json)"})},
    };
    return rows;
}

// Reads back from the meta-object what a row's signal_list should hold: the normalized signatures,
// in moc's order, which follows the declarations in the header.
QStringList own_signals(const QMetaObject& meta) {
    QStringList out;
    // Method indices run through the whole inheritance chain, base classes first. methodOffset()
    // is the number of inherited methods, so starting there skips them; starting at 0 would put
    // QObject's destroyed and objectNameChanged into every list.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        // Slots and invokable methods share this index range with the signals and are left out, so
        // adding or changing a slot does not affect the table.
        if (m.methodType() == QMetaMethod::Signal)
            out << QString::fromLatin1(m.methodSignature());
    }
    return out;
}

// The EXPECT checks let the loop go on after a mismatch, so one run reports the differences of all
// rows.
TEST(ClassSignals, EveryClassHasItsNameBaseAndSignals) {
    for (const ClassRow& row : class_table()) {
        // Adds the row's name to each failure message below; without it a mismatch would not say
        // which class it came from.
        SCOPED_TRACE(row.name);
        // Also catches a lost Q_OBJECT. The class would still compile, because staticMetaObject
        // then resolves to the inherited one: CleanupDialog would report "QDialog" here.
        EXPECT_STREQ(row.meta->className(), row.name);
        // Fatal, because the next line dereferences the pointer. It is null only for a class at
        // the top of the chain, such as QObject itself.
        ASSERT_NE(row.meta->superClass(), nullptr);
        EXPECT_STREQ(row.meta->superClass()->className(), row.base);
        // Joined into one string, so a failure prints both lists in full. The comparison depends
        // on order: swapping two signal declarations in a header fails just as a renamed signal
        // does.
        EXPECT_EQ(own_signals(*row.meta).join(u' ').toStdString(),
                  row.signal_list.join(u' ').toStdString());
    }
}

// Every header under src/ that declares a Q_OBJECT class is in the table, so a new or renamed
// class cannot slip past the check above.
TEST(ClassSignals, TheTableListsEveryQObjectClassOfTheSources) {
    // The source tree is found at run time through this environment variable. Unset, it leaves the
    // path "/src", and if no matching header lies there the emptiness check below stops the test
    // and prints that path.
    const QString src = qEnvironmentVariable("DANETH_SOURCE_DIR") + QStringLiteral("/src");
    // Finds a class with a base list whose body opens with Q_OBJECT, and captures its bare name:
    // "class Foo final : public QWidget { Q_OBJECT" gives "Foo". The part [^{;]* may span lines,
    // so a long base list still matches, but it stops at a brace or semicolon, so a class without
    // the macro cannot borrow the Q_OBJECT of a later one.
    const QRegularExpression decl(
        QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:[^{;]*\{\s*Q_OBJECT\b)"));
    QSet<QString> declared;
    // Goes through all subdirectories but reads only *.h files, so a Q_OBJECT class declared in a
    // .cpp file is not looked for.
    QDirIterator it(src, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Skipping an unreadable header would make its classes look as if they were gone from the
        // sources; stopping here names the real cause.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        // One header may declare several such classes, so every match in the text is taken, not
        // just the first.
        for (auto m = decl.globalMatch(text); m.hasNext();)
            declared.insert(m.next().captured(1));
    }
    QSet<QString> listed;
    // Section -1 is the text after the last "::": "screen_fit::Fitter" becomes "Fitter", and
    // "MainWindow", having no separator, stays whole.
    for (const ClassRow& row : class_table()) // the headers name a class without its namespace
        listed.insert(QString::fromLatin1(row.name).section(QStringLiteral("::"), -1));
    // With nothing found, the first loop below would pass without checking anything and the second
    // would fail once for every row. This gives a single failure with the directory searched.
    ASSERT_FALSE(declared.isEmpty()) << src.toStdString();
    // Sources against table: a name found only in the headers is a class that still needs a row.
    for (const QString& name : declared)
        EXPECT_TRUE(listed.contains(name)) << "not in the table: " << name.toStdString();
    // Table against sources: fails for a row whose class has lost its Q_OBJECT or moved out of
    // src/, and also for one written in a form the pattern does not match.
    for (const QString& name : listed)
        EXPECT_TRUE(declared.contains(name)) << "no such class in src/: " << name.toStdString();
}

} // namespace
