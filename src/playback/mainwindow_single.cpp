// Single sources: a stream URL or local file played outside the channel list (Open Stream,
// drops, detail pages, recent lists, the start-up replay), the Open Stream dialog and drops on
// the window.
#include "adverts/watermark_state.h"
#include "base/guarded.h"
#include "guide/guide_access.h"
#include "library/library_menus.h"
#include "library/parental_rules.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_access.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "platform/paths.h"
#include "playback/drop_rules.h"
#include "playback/resume_rules.h"
#include "screen_fit/fitter.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_api.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

using json = nlohmann::ordered_json;

QString expand_tilde(const QString& path) {
    if (path == QLatin1String("~"))
        return paths::get_user_home();
    if (path.startsWith(QLatin1String("~/")))
        return QDir(paths::get_user_home()).filePath(path.mid(2));
    return path;
}

// The stream id a live entry opened from a detail page carries: under meta.stream_id, else
// stream_id; null when there is none.
json detail_stream_id(const json& detail) {
    if (!detail.is_object())
        return nullptr;
    if (const auto meta = detail.find("meta"); meta != detail.end() && meta->is_object()) {
        const auto id = meta->find("stream_id");
        if (id != meta->end() && py_truth(*id))
            return *id;
    }
    if (const auto id = detail.find("stream_id"); id != detail.end() && py_truth(*id))
        return *id;
    return nullptr;
}

bool follow_drop(MainWindow& w, const drops::Decision& d) {
    switch (d.road) {
    case drops::Road::Ignore:
        return false;
    case drops::Road::LoadPlaylistFile:
        w.load_playlist_from_file(d.target);
        return true;
    case drops::Road::LoadPlaylistUrl:
        w.load_playlist_from_url(d.target);
        return true;
    case drops::Road::PlayFile:
        w._play_single_source(d.target, d.label.isEmpty() ? MainWindow::tr("File") : d.label);
        return true;
    case drops::Road::PlayStream:
        w._play_single_source(d.target, MainWindow::tr("Stream"));
        return true;
    }
    return false;
}

} // namespace

void MainWindow::_play_single_source(const QString& source, const std::optional<QString>& label,
                                     const std::optional<QString>& record_name,
                                     const std::optional<QString>& resume_key,
                                     const std::optional<QString>& entry_type,
                                     const nlohmann::ordered_json& epg_ctx, const StreamRoad& road,
                                     const QString& logo) {
    _ask_main_player();
    if (_local_file_needs_reopening(source)) {
        _tell_to_open_file_again();
        return;
    }
    // Waits while multiview builds its grid or while the stream is placed; in multiview the
    // source plays in the active cell and nothing else here happens.
    const auto again = [=, this] {
        _play_single_source(source, label, record_name, resume_key, entry_type, epg_ctx, road,
                            logo);
    };
    QString category;
    if (_multiview_defer(again) || !_lock_admits(source, road, again, nullptr, &category) ||
        _play_in_active_cell(source, label.value_or(QString()), category))
        return;
    const QString detail_type = json_text(xtream::detail_context(*_xtream), "type");
    xtream::take_up_detail_return(*_xtream);
    debug_print(QStringLiteral("Opening single source: ") + source);
    // What plays is shown: a film or series page in front of the video steps back.
    if (xtream::detail_on_view(*_xtream))
        _show_video_page();
    clear_status();
    _show_video_placeholder(false);

    const bool is_local = _is_local_file(source);
    _playback->direct_local_playback = is_local;
    if (is_local) {
        try {
            const QString resolved = QFileInfo(expand_tilde(source)).canonicalFilePath();
            const QString folder =
                resolved.isEmpty() ? QString() : QFileInfo(resolved).absolutePath();
            if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
                _playback->last_local_dir = folder;
                _update_config_value("lastLocalDir", folder.toStdString());
            }
        } catch (...) {
            debug_print(QStringLiteral("Failed to persist last local directory"));
        }
    }

    const std::optional<QString> key =
        resume::key_for_source(resume_key, source, is_local, entry_type);
    _playback->last_paused_position.reset();
    // A name that is the source itself (a recent entry without a name) is shown masked.
    const auto masked = [&source](const QString& name) {
        return name == source ? redact(source) : name;
    };
    const QString shown = label && !label->isEmpty() ? masked(*label) : tr("Stream");
    const QString channel_name =
        record_name && !record_name->isEmpty() ? masked(*record_name) : shown;
    _playback->current_channel_name = channel_name;

    double start = 0.0;
    if (key) {
        start = _maybe_prompt_resume(*key);
        debug_print(QStringLiteral("Resume decision for key=") + redact_resume_key(*key) +
                    QStringLiteral(": start_pos=") + py_float_repr(start));
    }
    // The new key takes over only once the question is answered: while it is open the item
    // still playing goes on reporting, and its positions belong to its own key.
    _resume->current_resume_key = key;
    _resume->pending_seek_position = start > 0 ? std::optional<double>(start) : std::nullopt;
    _resume->_resume_seek_target.reset();
    RecordPathProvider provider = _make_record_path_provider(channel_name);
    const std::optional<QString> first_path = _record_path_for(channel_name);
    playback::set_channel_row(*_playback, -1);
    _show_video_loading_overlay(true);

    if (!_watermark->_watermark_entries.empty())
        guarded(QStringLiteral("[WATERMARK] pick failed: "),
                [this] { _select_random_watermark(); });
    if (!videoWidget) {
        debug_print(QStringLiteral("Failed to start playback: no player widget"));
        return;
    }
    try {
        _start_main_player(source, first_path, provider);
    } catch (const std::exception& e) {
        // The start timer is armed: the failure reaches the failure slot when it expires.
        debug_print(QStringLiteral("Failed to start playback: ") + error_text(e));
        return;
    }

    std::optional<QString> type = entry_type;
    if (!type && xtream::detail_context(*_xtream).is_object() && !detail_type.isEmpty())
        type = detail_type;
    json live_ctx = nullptr;
    if (type && *type == QLatin1String("live")) {
        if (py_truth(epg_ctx)) {
            live_ctx = epg_ctx;
        } else {
            const json stream_id = detail_stream_id(xtream::detail_context(*_xtream));
            const json& account = xtream::account(*_xtream);
            if (!stream_id.is_null() && py_truth(account))
                live_ctx = json{{"stream_id", stream_id},
                                {"account", xtream::account_reference(account)},
                                {"channel_name", channel_name.toStdString()}};
        }
    }
    // Another kind of source has no guide: the previous channel's goes.
    _set_current_live_epg(live_ctx);
    _record_last_channel(channel_name, source, category, logo);
    add_recent_channel(channel_name, source, key, type, guide::live_epg(*_guide), category, logo);
    // A channel of the open playlist (a recent entry played again) has its guide context too.
    if (live_ctx.is_null())
        _note_playlist_channel_epg(source, channel_name);
    _refresh_window_title(channel_name);
}

void MainWindow::on_recent_channel_selected(const library::RecentSelection& selection) {
    if (selection.url.isEmpty())
        return;
    // A row of the loaded list plays as that row (next and previous go on from it). An entry
    // with a stored resume key always plays as a single source, so that it keeps its place.
    if (sidebar && selection.resume_key.isEmpty()) {
        for (int row = 0; row < sidebar->count(); ++row) {
            const QVariant data = sidebar->item(row)->data(Qt::UserRole);
            if (data.typeId() == QMetaType::QString && data.toString() == selection.url) {
                _play_channel_at_index(row);
                return;
            }
        }
    }
    _play_single_source(
        selection.url, selection.label, selection.name,
        selection.resume_key.isEmpty() ? std::nullopt : std::optional(selection.resume_key),
        selection.entry_type.isEmpty() ? std::nullopt : std::optional(selection.entry_type),
        selection.epg_ctx);
}

// ---- Open Stream dialog ----

QDialog* MainWindow::_build_open_stream_dialog() {
    auto* dialog = new QDialog(this);
    dialog->setWindowTitle(tr("Open Stream"));
    dialog->setMinimumSize(520, 200);
    auto* layout = new QVBoxLayout(dialog);
    auto* tabs = new QTabWidget(dialog);
    tabs->setObjectName(QStringLiteral("openStreamTabs"));

    auto* url_page = new QWidget();
    auto* url_form = new QFormLayout(url_page);
    auto* url_edit = new QLineEdit();
    url_edit->setObjectName(QStringLiteral("openStreamUrlEdit"));
    url_edit->setPlaceholderText(QStringLiteral("https://example.com/stream"));
    url_form->addRow(tr("Stream URL:"), url_edit);
    tabs->addTab(url_page, tr("URL"));

    auto* file_page = new QWidget();
    auto* file_form = new QFormLayout(file_page);
    auto* file_row = new QWidget();
    auto* row_layout = new QHBoxLayout(file_row);
    row_layout->setContentsMargins(0, 0, 0, 0);
    auto* path_edit = new QLineEdit();
    path_edit->setObjectName(QStringLiteral("openStreamPathEdit"));
    path_edit->setReadOnly(true);
    auto* browse = new QPushButton(tr("Browse..."));
    browse->setObjectName(QStringLiteral("openStreamBrowseButton"));
    row_layout->addWidget(path_edit);
    row_layout->addWidget(browse);
    file_form->addRow(tr("Local File:"), file_row);
    tabs->addTab(file_page, tr("File"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    const auto file_label = [this](const QString& path) {
        const QString name = QFileInfo(path).fileName();
        return name.isEmpty() ? tr("Stream") : name;
    };
    connect(browse, &QPushButton::clicked, dialog, [this, dialog, path_edit, file_label] {
        const QString path = prompter().get_open_file_name(
            dialog, tr("Select Media File"), _playback->last_local_dir,
            tr("Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv "
               "*.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)"));
        if (path.isEmpty())
            return;
        path_edit->setText(path);
        _play_single_source(path, file_label(path));
        dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, dialog,
            [this, dialog, tabs, url_edit, path_edit, file_label] {
                if (tabs->currentIndex() == 0) {
                    const QString url = py_strip(url_edit->text()).toString();
                    if (url.isEmpty()) {
                        prompter().warning(dialog, tr("Open Stream"),
                                           tr("Please enter a stream URL."));
                        return;
                    }
                    _play_single_source(url, tr("Stream"));
                } else {
                    const QString path = py_strip(path_edit->text()).toString();
                    if (path.isEmpty()) {
                        prompter().warning(dialog, tr("Open Stream"),
                                           tr("Please choose a local file."));
                        return;
                    }
                    _play_single_source(path, file_label(path));
                }
                dialog->accept();
            });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Typing goes to the page's field, not to the tab bar: a URL and Enter just work.
    url_edit->setFocus();
    connect(tabs, &QTabWidget::currentChanged, dialog, [url_edit, browse](int index) {
        if (index == 0)
            url_edit->setFocus();
        else
            browse->setFocus();
    });
    return dialog;
}

void MainWindow::open_stream() {
    std::unique_ptr<QDialog> dialog(_build_open_stream_dialog());
    screen_fit::fit_window(dialog.get(), this);
    dialog->exec();
}

// ---- Drops ----

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data && (data->hasUrls() || data->hasText()))
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    bool handled = false;
    guarded(QStringLiteral("Drop failed: "), [&] {
        const QMimeData* data = event->mimeData();
        if (data && data->hasUrls())
            handled = _handle_dropped_urls(data->urls());
        else if (data && data->hasText())
            handled = _handle_url_drop(py_strip(data->text()).toString());
    });
    if (handled)
        event->acceptProposedAction();
    else
        QMainWindow::dropEvent(event);
}

bool MainWindow::_handle_dropped_urls(const QList<QUrl>& urls) {
    // Only the first URL that decides is used.
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            return _handle_local_drop(url.toLocalFile());
        const QString text = py_strip(url.toString()).toString();
        if (!text.isEmpty())
            return _handle_url_drop(text);
    }
    return false;
}

bool MainWindow::_handle_local_drop(const QString& path) {
    return follow_drop(*this, drops::for_local_path(path));
}

bool MainWindow::_handle_url_drop(const QString& url) {
    drops::Decision decision = drops::for_text(url);
    // While the lock is on, a list address of a saved account's stream form is judged as the
    // stream it may be: fetched as a list first, the server would serve that stream unasked.
    if (decision.road == drops::Road::LoadPlaylistUrl &&
        parental::lock_in_force(json_member(config, "parentalPin"), _protected_list()) &&
        drops::carries_account(decision.target, _stored_xtream_accounts()))
        decision.road = drops::Road::PlayStream;
    return follow_drop(*this, decision);
}

QString MainWindow::_get_last_local_dir() const {
    const QString stored = json_text(config, "lastLocalDir");
    if (!stored.isEmpty()) {
        const QString folder = expand_tilde(stored);
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return paths::get_user_home();
}
