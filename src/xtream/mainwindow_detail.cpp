// The film and series detail page's shell: detail requests on a worker (only the newest one
// reaches its page), the switch between the video and detail pages, the page's emptying, its
// Watch and Watch Later buttons and the return to it after playback.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "mainwindow/mainwindow.h"
#include "workers/worker.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_request_thread.h"
#include "xtream/xtream_state.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>

namespace {

using Json = nlohmann::ordered_json;

// Tells whether a page context is one that playback may return to. A context without a text type,
// or with a type other than these two, gives false.
bool detail_type_returns(const Json& context) {
    if (!context.is_object())
        return false;
    const auto it = context.find("type");
    return it != context.end() && it->is_string() && (*it == "movie" || *it == "series");
}

} // namespace

// ---- Detail requests ----

void MainWindow::_start_detail_request(const QString& action, const nlohmann::ordered_json& params,
                                       DetailSuccess on_success, DetailError on_error,
                                       const QString& overlay_message) {
    // An older request's overlay goes with it; this one shows its own.
    _supersede_detail_request();
    // Read after the call above has raised the counter, so it is this request's own number. If it
    // is 5 and a newer request raises the counter to 6, this request's answer no longer matches
    // and is dropped.
    const int token = _xtream->detail_request_token;
    // Remembers that the visible overlay belongs to a detail request; _supersede_detail_request
    // hides the overlay only when this is set and so leaves one shown for other work alone.
    _xtream->_detail_overlay_shown = !overlay_message.isEmpty();
    if (!overlay_message.isEmpty())
        show_loading_overlay(overlay_message);
    // The worker's request reads a copy of the account and its network settings.
    const xtream::RequestSnapshot snap = _xtream_request_snapshot();
    // Runs on the worker's thread, so it captures the snapshot by value and does not touch the
    // window or its state.
    auto fn = [snap](const QString& a, const Json& p) { return xtream::request(snap, a, p); };
    auto* worker = new XtreamRequestThread(fn, action, params, this);
    // Registered before the start, so that _cancel_detail_request and _retire_xtream_workers can
    // reach the worker from its first moment.
    _xtream->detail_workers.insert(worker);
    // With the window as context, the handlers run in the window's thread, where the token and the
    // widgets may be used without a lock.
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, token, on_success](const XtreamAnswer& answer) {
                guarded(QStringLiteral("Detail page failed: "),
                        [&] { _handle_detail_success(token, on_success, *answer.data); });
            });
    connect(worker, &XtreamRequestThread::error, this,
            [this, token, on_error](const WorkerError& err) {
                guarded(QStringLiteral("Detail page failed: "),
                        [&] { _handle_detail_error(token, on_error, _xtream_error_text(err)); });
            });
    // The worker may already be deleted when this runs; the QPointer is then null and the removal
    // is skipped. The sweep afterwards drops other finished workers from the set.
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard)
                    _xtream->detail_workers.remove(guard.data());
                _on_detail_worker_finished();
            });
    // Started last, after the connections, so that no signal is emitted before someone listens.
    _xtream->_workers->start(worker);
}

void MainWindow::_handle_detail_success(int token, const DetailSuccess& handler,
                                        const nlohmann::ordered_json& data) {
    // The test comes before the overlay is touched: for a stale answer, a visible overlay would be
    // the newer request's.
    if (token != _xtream->detail_request_token)
        return;
    _xtream->_detail_overlay_shown = false;
    // The overlay goes before the handler runs, so a handler that renders a page or opens a
    // message box does not do so beneath it.
    hide_loading_overlay();
    if (handler)
        handler(data);
}

void MainWindow::_handle_detail_error(int token, const DetailError& handler, const QString& err) {
    if (token != _xtream->detail_request_token)
        return;
    _xtream->_detail_overlay_shown = false;
    hide_loading_overlay();
    // A request without its own error handler still reports the failure; with one, the handler
    // alone decides what is shown.
    if (handler)
        handler(err);
    else
        prompter().warning(this, tr("Xtream API"),
                           tr("Failed to load details:") + QLatin1Char('\n') + err);
}

void MainWindow::_cancel_detail_request() {
    // Loops over a copy of the set, so entries may be removed meanwhile. Cancelled workers stay
    // registered here until their finished signal arrives.
    for (XtreamRequestThread* w : QSet<XtreamRequestThread*>(_xtream->detail_workers))
        w->cancel();
}

void MainWindow::_supersede_detail_request() {
    // Raised before the cancelling: a result that is already queued for the window can't be
    // cancelled any more, but its token is now out of date.
    ++_xtream->detail_request_token;
    _cancel_detail_request();
    if (_xtream->_detail_overlay_shown) {
        _xtream->_detail_overlay_shown = false;
        hide_loading_overlay();
    }
}

void MainWindow::_on_detail_worker_finished() {
    // The copy allows removal inside the loop; workers still running keep their entry.
    for (XtreamRequestThread* w : QSet<XtreamRequestThread*>(_xtream->detail_workers)) {
        if (!w->isFinished())
            continue;
        _xtream->detail_workers.remove(w); // the retirer frees it
    }
}

void MainWindow::_retire_xtream_workers() {
    // Each still running after its 100 ms ends on its own and deletes itself; cancelled, it
    // emits nothing, and it never touches the window.
    for (XtreamRequestThread* w : QSet<XtreamRequestThread*>(_xtream->detail_workers) +
                                      QSet<XtreamRequestThread*>(_xtream->list_workers))
        _xtream->_workers->retire(w, this);
    // Cleared once the workers are handed over, so that later cancels do not touch pointers the
    // window no longer looks after.
    _xtream->detail_workers.clear();
    _xtream->list_workers.clear();
    _retire_artwork_loaders();
    // Waits once, after the detail, list and artwork threads have all been handed over.
    _xtream->_workers->wait(100);
}

// ---- Pages ----

void MainWindow::_show_video_page() {
    // Page 0 of the stack is the video and page 1 the details; _show_detail_page relies on the
    // same order.
    if (rightStack)
        rightStack->setCurrentIndex(0);
    _xtream->showing_detail = false;
    _show_video_placeholder(_should_show_placeholder());
    _refresh_window_title();
}

void MainWindow::_show_detail_page() {
    _show_video_placeholder(false);
    if (rightStack)
        rightStack->setCurrentIndex(1);
    // From here on _on_detail_season_changed reacts to the selector; while the flag is false it
    // ignores changes.
    _xtream->showing_detail = true;
}

void MainWindow::_clear_detail_view() {
    // Images still on their way belong to the page being emptied.
    _retire_artwork_loaders();
    // Retiring can't take back an image already queued for the window. Its captured generation no
    // longer matches after this step, so _add_thumbnail's handlers drop it.
    ++_xtream->artwork_generation;
    _xtream->artwork_sequence = 0;
    detailTitle->setText(QString());
    detailSummary->clear();
    // May emit currentIndexChanged and so reach _populate_episode_list with no season selected.
    // detail_context is not changed by this method; a caller that needs the new one during the
    // emptying must set it first.
    detailSeasonsCombo->clear();
    detailEpisodesList->clear();
    detailEpisodeInfo->clear();
    // takeAt hands over the layout item but not its widget, so both are disposed of. The widget
    // goes through deleteLater because it may still have events in progress.
    while (QLayoutItem* entry = detailImagesLayout->takeAt(0)) {
        if (QWidget* w = entry->widget())
            w->deleteLater();
        delete entry;
    }
    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();
    detailWatchCallback = nullptr;
    detailWatchButton->setEnabled(false);
    _set_detail_watch_later_callback(nullptr);
    detailBackToSeriesButton->hide();
    detailHeaderWatchLater->hide();
    detailWatchLaterButton->hide();
}

void MainWindow::_set_detail_watch_callback(std::function<void()> fn) {
    detailWatchCallback = std::move(fn);
    // Tests the stored member, since the parameter has been moved from. An empty function
    // therefore disarms the button.
    detailWatchButton->setEnabled(static_cast<bool>(detailWatchCallback));
}

void MainWindow::_set_detail_watch_later_callback(std::function<void()> fn) {
    detailWatchLaterCallback = std::move(fn);
    // One callback serves both Watch Later buttons, so they are enabled and disabled together.
    const bool on = static_cast<bool>(detailWatchLaterCallback);
    detailWatchLaterButton->setEnabled(on);
    detailHeaderWatchLater->setEnabled(on);
}

void MainWindow::_on_detail_watch_clicked() {
    if (!detailWatchCallback)
        return;
    // Decided before the page is left and the callback runs, from the context the user was looking
    // at. Outside Xtream mode it becomes false, which also clears a value left by an earlier
    // Watch.
    _xtream->detail_return_armed =
        _xtream->xtream_mode && detail_type_returns(_xtream->detail_context);
    _show_video_page();
    // A copy: the callback may install another one.
    const std::function<void()> fn = detailWatchCallback;
    fn();
}

void MainWindow::_on_detail_watch_later_clicked() {
    if (!detailWatchLaterCallback)
        return;
    // Copied for the same reason as in the Watch handler: replacing a function while it runs would
    // destroy its captures. The detail page stays in view here.
    const std::function<void()> fn = detailWatchLaterCallback;
    fn();
}

void MainWindow::_on_detail_back_to_series() {
    detailEpisodesList->clearSelection();
    detailEpisodeInfo->clear();
    // No episode is selected any more, so Watch must not keep playing the last one. The season
    // selector and the episode rows stay as they are.
    _set_detail_watch_callback(nullptr);
    _refresh_window_title(detailTitle->text());
}

// Builds one fact line, such as "Rating: 4.5", by the same rules as detail_page::text_form. A null
// would print as "null", so callers substitute or leave out such values first. Escaping is left to
// info_html.
QString MainWindow::_detail_field(const QString& label, const nlohmann::ordered_json& value) {
    QString text;
    if (value.is_string())
        text = QString::fromStdString(value.get<std::string>());
    else if (value.is_number_float())
        text = py_float_repr(value.get<double>());
    else
        text = QString::fromStdString(value.dump());
    return label + QLatin1Char(' ') + text;
}

bool MainWindow::_detail_return_due() const {
    // The context is examined again at the moment of return, since it may have changed after Watch
    // was pressed.
    return _xtream->detail_return_active && _xtream->xtream_mode &&
           detail_type_returns(_xtream->detail_context);
}

// Must run once per window: a second call would connect everything again, and one click would run
// its handler twice. The guarded wrappers keep an exception from a handler out of Qt's signal
// delivery.
void MainWindow::_connect_detail_page() {
    connect(detailWatchButton, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("Watch failed: "), [&] { _on_detail_watch_clicked(); });
    });
    for (QPushButton* b : {detailHeaderWatchLater, detailWatchLaterButton})
        connect(b, &QPushButton::clicked, this, [this] {
            guarded(QStringLiteral("Watch Later failed: "),
                    [&] { _on_detail_watch_later_clicked(); });
        });
    connect(detailBackToSeriesButton, &QPushButton::clicked, this,
            [this] { _on_detail_back_to_series(); });
    // This signal also comes from changes made in code, so filling or clearing the selector
    // reaches the handler too.
    connect(detailSeasonsCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        guarded(QStringLiteral("Season change failed: "),
                [&] { _on_detail_season_changed(index); });
    });
    // itemClicked comes from the user's mouse only; selecting a row in code does not emit it,
    // which is why _populate_episode_list calls the handler itself.
    connect(detailEpisodesList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        guarded(QStringLiteral("Episode selection failed: "),
                [&] { _on_detail_episode_clicked(item); });
    });
    // Qt emits this signal only while the list's context menu policy is Qt::CustomContextMenu.
    connect(detailEpisodesList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                guarded(QStringLiteral("Episode menu failed: "),
                        [&] { _show_episode_context_menu(position); });
            });
}
