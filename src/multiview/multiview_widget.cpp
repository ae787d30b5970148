#include "multiview/multiview_widget.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
#include "base/spare_threads.h"
#include "multiview/multiview_cell.h"
#include "platform/x11_probe.h"
#include "video/mpv_player.h"
#include "video/video_output_gate.h"

#include <QGridLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

void set_default_spacing(QGridLayout* layout) {
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
}

} // namespace

MultiViewWidget::MultiViewWidget(QWidget* parent, bool debug_enabled, DebugCallback debug_cb)
    : QWidget(parent), debug_enabled(debug_enabled),
      debug_cb(debug_cb ? std::move(debug_cb) : DebugCallback(write_tagged_line)),
      _window_is_mapped(window_is_mapped) {
    setStyleSheet(QStringLiteral("background: black;"));
    grid_layout = new QGridLayout(this);
    set_default_spacing(grid_layout);
}

struct MultiViewWidget::Retired {
    int waiting = 0; // player endings and stopped makings still under way
    QList<QPointer<MultiViewCell>> cells;
    // Threads that end players of these cells; each has posted its end when `waiting` is 0.
    std::vector<std::thread> threads;
};

MultiViewWidget::~MultiViewWidget() {
    // Players still ending draw into the cells' windows, which go with this widget: the
    // makings end first here, each cell's own player as its player widget goes.
    auto last = std::make_shared<Retired>();
    _stop_making_players(last);
    _retired.push_back(last);
    for (const std::shared_ptr<Retired>& retired : _retired)
        for (std::thread& thread : retired->threads)
            if (thread.joinable())
                thread.join();
}

void MultiViewWidget::_debug(const QString& msg) const {
    if (debug_enabled)
        debug_cb(QStringLiteral("[MultiViewWidget]"), msg);
}

struct MultiViewWidget::MadePlayer {
    int cell_index = 0;
    std::unique_ptr<MpvPlayer> player;
    QString error; // why none was made
};

struct MultiViewWidget::PlayerMaking {
    using Made = MadePlayer;
    std::mutex mutex;
    bool cancelled = false;
    bool finished = false;
    std::shared_ptr<Retired> retired; // set with `cancelled`: what waits for this making
    std::deque<Made> made;            // made, not yet taken by their cells
    int count = 0;                    // players to make
    int waited_ms = 0;                // for the cells' windows to appear
    std::thread worker;
};

void MultiViewWidget::start_players() {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::seconds(1);
    int waited = 0;
    if (_making) {
        auto retired = std::make_shared<Retired>();
        _stop_making_players(retired);
        if (retired->waiting > 0)
            _retired.push_back(retired);
    }
    // The players are made from options taken here, on a worker: each waits there for the
    // video output made before it (two outputs coming up at once damage libX11's state).
    std::vector<std::pair<int, std::function<std::unique_ptr<MpvPlayer>()>>> makers;
    for (MultiViewCell* cell : cells) {
        if (cell->player_widget->uses_render_api) {
            _start_cell_player(cell);
            continue;
        }
        qint64 wid = 0;
        try {
            wid = static_cast<qint64>(cell->player_widget->winId());
        } catch (...) {
            wid = 0;
        }
        while (wid != 0 && !_window_is_mapped(wid) && clock::now() < deadline) {
            ++waited;
            QThread::msleep(5);
        }
        if (cell->player_widget->player())
            continue;
        try {
            makers.emplace_back(cell->cell_index, cell->player_widget->player_maker());
            cell->player_coming = true;
        } catch (const std::exception& e) {
            _debug(QStringLiteral("Could not start the player of cell %1: %2")
                       .arg(cell->cell_index)
                       .arg(error_text(e)));
        }
    }
    auto making = std::make_shared<PlayerMaking>();
    making->count = static_cast<int>(cells.size());
    making->waited_ms = waited * 5;
    _making = making;
    if (makers.empty()) {
        making->finished = true;
        _adopt_made_players();
        return;
    }
    // The worker's calls to adopt what it made reach this thread through the grid's mailbox.
    CallMailbox* const calls = CallMailbox::of(this);
    making->worker = std::thread([this, making, calls, makers = std::move(makers)] {
        for (const auto& [index, make] : makers) {
            {
                std::lock_guard lock(making->mutex);
                if (making->cancelled)
                    break;
            }
            PlayerMaking::Made m{index, nullptr, {}};
            try {
                m.player = make();
                // The cell loads its stream as soon as it has the player; sent before the
                // output is up, the load would hold the output (and the gate, and every cell
                // after this one) until the stream has opened.
                VideoOutputGate::instance().wait_for_output_of(m.player->raw_handle());
            } catch (const std::exception& e) {
                m.error = error_text(e);
            } catch (...) {
                m.error = QStringLiteral("unknown error");
            }
            std::lock_guard lock(making->mutex);
            making->made.push_back(std::move(m));
            if (!making->cancelled)
                calls->post([this] { _adopt_made_players(); });
        }
        // The threads that end the cells' players (and the main player's, at a close in
        // multiview), made here rather than in the leave's turn.
        spare_threads::keep_ready(static_cast<int>(makers.size()) + 1);
        std::deque<PlayerMaking::Made> left;
        std::shared_ptr<Retired> retired;
        {
            std::lock_guard lock(making->mutex);
            making->finished = true;
            if (!making->cancelled) {
                calls->post([this] { _adopt_made_players(); });
                return;
            }
            left.swap(making->made);
            retired = std::exchange(making->retired, nullptr);
        }
        // Stopped: what this thread made and no cell took ends here, while the cells' windows
        // still exist (the grid keeps them until told).
        left.clear();
        calls->post([this, retired] { _retired_part_ended(retired); });
    });
}

void MultiViewWidget::_adopt_made_players() {
    const std::shared_ptr<PlayerMaking> making = _making;
    if (!making)
        return;
    // One at a time: a handler of cell_player_started may stop the making (leave the grid),
    // which then ends those still waiting here off the GUI thread, counted with the cells.
    for (;;) {
        PlayerMaking::Made m;
        {
            std::lock_guard lock(making->mutex);
            if (making->made.empty()) {
                if (!making->finished)
                    return;
                break;
            }
            m = std::move(making->made.front());
            making->made.pop_front();
        }
        MultiViewCell* cell = m.cell_index < cells.size() ? cells[m.cell_index] : nullptr;
        if (!cell) {
            // No cell takes it: it ends elsewhere, as a stopped making's do.
            auto retired = std::make_shared<Retired>();
            std::deque<PlayerMaking::Made> left;
            left.push_back(std::move(m));
            _end_made_elsewhere(retired, std::move(left));
            if (retired->waiting > 0)
                _retired.push_back(retired);
            continue;
        }
        cell->player_coming = false;
        if (m.player) {
            try {
                cell->start_player(std::move(m.player));
            } catch (const std::exception& e) {
                m.error = error_text(e);
            }
        }
        if (!m.error.isEmpty())
            _debug(QStringLiteral("Could not start the player of cell %1: %2")
                       .arg(m.cell_index)
                       .arg(m.error));
        else
            emit cell_player_started(m.cell_index);
        // The cells may have gone with a handler of the signal.
        if (_making != making)
            return;
        cell->load_waiting_stream();
        if (_making != making)
            return;
    }
    if (making->worker.joinable())
        making->worker.join();
    _making.reset();
    QString line = QStringLiteral("Started %1 players").arg(making->count);
    if (making->waited_ms != 0)
        line += QStringLiteral(" (waited %1 ms for cells to appear)").arg(making->waited_ms);
    _debug(line);
}

void MultiViewWidget::_stop_making_players(const std::shared_ptr<Retired>& retired) {
    const std::shared_ptr<PlayerMaking> making = std::exchange(_making, nullptr);
    if (!making)
        return;
    std::deque<PlayerMaking::Made> left;
    bool finished = false;
    {
        std::lock_guard lock(making->mutex);
        making->cancelled = true;
        finished = making->finished;
        if (finished)
            left.swap(making->made);
        else
            making->retired = retired;
    }
    for (MultiViewCell* cell : cells)
        cell->player_coming = false;
    if (!finished) {
        // It ends what it made itself once the player it is making is done.
        ++retired->waiting;
        retired->threads.push_back(std::move(making->worker));
        return;
    }
    if (making->worker.joinable())
        making->worker.join(); // it has finished
    _end_made_elsewhere(retired, std::move(left));
}

void MultiViewWidget::_end_made_elsewhere(const std::shared_ptr<Retired>& retired,
                                          std::deque<MadePlayer> made) {
    if (made.empty())
        return;
    // Made and not taken: ended on a thread of their own, while the cells' windows still exist.
    ++retired->waiting;
    CallMailbox* const calls = CallMailbox::of(this);
    retired->threads.emplace_back([this, calls, retired, made = std::move(made)]() mutable {
        made.clear();
        calls->post([this, retired] { _retired_part_ended(retired); });
    });
}

void MultiViewWidget::_retired_part_ended(const std::shared_ptr<Retired>& retired) {
    if (!retired || --retired->waiting > 0)
        return;
    for (std::thread& thread : retired->threads)
        if (thread.joinable())
            thread.join(); // each has posted its end
    for (const QPointer<MultiViewCell>& cell : retired->cells)
        if (cell)
            cell->deleteLater();
    std::erase(_retired, retired);
    if (_delete_when_ended && _retired.empty())
        deleteLater();
}

int MultiViewWidget::players_ending() const {
    int waiting = 0;
    for (const std::shared_ptr<Retired>& retired : _retired)
        waiting += retired->waiting;
    return waiting;
}

void MultiViewWidget::delete_when_players_ended() {
    hide();
    _delete_when_ended = true;
    if (_retired.empty())
        deleteLater();
}

// A cell whose player cannot be created stays without one (its streams then fail to load);
// the other cells still get theirs.
void MultiViewWidget::_start_cell_player(MultiViewCell* cell) {
    try {
        cell->start_player();
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Could not start the player of cell %1: %2")
                   .arg(cell->cell_index)
                   .arg(error_text(e)));
    }
}

void MultiViewWidget::setup_grid(const MultiviewLayout& layout_config) {
    cleanup();
    maximized_cell_index = -1;
    _chrome_hidden = false;
    _last_stream_cell_index.reset();
    set_default_spacing(grid_layout);
    current_layout = layout_config;
    cell_count = static_cast<int>(layout_config.cells.size());
    cells.clear();

    const int rows = layout_config.grid_rows;
    const int cols = layout_config.grid_cols;
    for (int r = 0; r < std::max(grid_layout->rowCount(), rows); ++r)
        grid_layout->setRowStretch(r, 0);
    for (int c = 0; c < std::max(grid_layout->columnCount(), cols); ++c)
        grid_layout->setColumnStretch(c, 0);
    for (int r = 0; r < rows; ++r)
        grid_layout->setRowStretch(r, 1);
    for (int c = 0; c < cols; ++c)
        grid_layout->setColumnStretch(c, 1);

    for (int i = 0; i < cell_count; ++i) {
        const MultiviewCell& entry = layout_config.cells[static_cast<size_t>(i)];
        auto* cell = new MultiViewCell(i, this, debug_enabled, debug_cb);
        cell->player_widget->deinterlace_at_start = deinterlace;
        connect(cell, &MultiViewCell::clicked, this, [this, i] { _on_cell_clicked(i); });
        connect(cell, &MultiViewCell::stream_changed, this,
                [this, i] { _on_cell_stream_changed(i); });
        connect(cell, &MultiViewCell::double_clicked, this,
                [this, i] { emit cell_double_clicked(i); });
        cells.append(cell);
        grid_layout->addWidget(cell, entry.row, entry.col, entry.rowspan, entry.colspan);
    }
    set_active_cell(0);
    _debug(QStringLiteral("Grid set up with %1 cells, layout: %2")
               .arg(cell_count)
               .arg(layout_config.id));
}

void MultiViewWidget::_on_cell_clicked(int index) {
    set_active_cell(index);
}

void MultiViewWidget::_on_cell_stream_changed(int index) {
    if (index == active_cell_index)
        emit active_cell_changed(index);
}

void MultiViewWidget::_on_cell_right_clicked(int index, const QPoint& pos) {
    _debug(QStringLiteral("Right-click on cell %1").arg(index));
    _pending_right_click_cell = index;
    _pending_right_click_pos = pos;
}

std::pair<std::optional<int>, std::optional<QPoint>> MultiViewWidget::get_right_click_info() const {
    return {_pending_right_click_cell, _pending_right_click_pos};
}

void MultiViewWidget::set_active_cell(int index) {
    if (index < 0 || index >= cells.size())
        return;
    active_cell_index = index;
    for (int i = 0; i < cells.size(); ++i)
        cells[i]->set_active(i == index);
    _debug(QStringLiteral("Active cell: %1").arg(index));
    emit active_cell_changed(index);
}

bool MultiViewWidget::is_cell_maximized() const {
    return maximized_cell_index >= 0;
}

bool MultiViewWidget::is_chrome_hidden() const {
    return _chrome_hidden;
}

void MultiViewWidget::maximize_cell(int index, bool hide_chrome) {
    if (index < 0 || index >= cells.size() || index == maximized_cell_index)
        return;
    // Only the cell recorded as maximised is put back by restore_grid: another cell's maximise
    // while one is maximised restores the grid first.
    if (maximized_cell_index >= 0)
        restore_grid();
    _debug(QStringLiteral("Maximizing cell %1").arg(index));
    maximized_cell_index = index;
    for (int i = 0; i < cells.size(); ++i) {
        if (i != index)
            cells[i]->hide();
    }
    MultiViewCell* cell = cells[index];
    const int rows = current_layout ? current_layout->grid_rows : 2;
    const int cols = current_layout ? current_layout->grid_cols : 2;
    grid_layout->removeWidget(cell);
    grid_layout->addWidget(cell, 0, 0, rows, cols);
    cell->show();
    set_active_cell(index);
    if (hide_chrome) {
        _chrome_hidden = true;
        grid_layout->setContentsMargins(0, 0, 0, 0);
        grid_layout->setSpacing(0);
        cell->set_chrome_visible(false);
    }
}

void MultiViewWidget::restore_grid() {
    if (maximized_cell_index < 0)
        return;
    _debug(QStringLiteral("Restoring grid view"));
    if (_chrome_hidden) {
        _chrome_hidden = false;
        set_default_spacing(grid_layout);
    }
    for (MultiViewCell* cell : cells)
        cell->set_chrome_visible(true);
    if (current_layout && maximized_cell_index < cells.size() &&
        maximized_cell_index < static_cast<int>(current_layout->cells.size())) {
        MultiViewCell* cell = cells[maximized_cell_index];
        const MultiviewCell& entry =
            current_layout->cells[static_cast<size_t>(maximized_cell_index)];
        grid_layout->removeWidget(cell);
        grid_layout->addWidget(cell, entry.row, entry.col, entry.rowspan, entry.colspan);
    }
    maximized_cell_index = -1;
    for (MultiViewCell* cell : cells)
        cell->show();
}

void MultiViewWidget::play_in_cell(int cell_index, const QString& url, const QString& name,
                                   const QString& logo, const QString& category) {
    if (cell_index < 0 || cell_index >= cells.size())
        return;
    if (!url.isEmpty())
        _last_stream_cell_index = cell_index;
    MultiViewCell* cell = cells[cell_index];
    cell->play_stream(url, name, logo);
    cell->channel_category = {url, category};
}

std::pair<QString, QString> MultiViewWidget::get_resume_stream() const {
    std::vector<std::optional<int>> candidates = {active_cell_index, _last_stream_cell_index};
    for (int i = 0; i < cells.size(); ++i)
        candidates.emplace_back(i);
    std::set<int> examined;
    for (const auto& candidate : candidates) {
        if (!candidate || *candidate < 0 || *candidate >= cells.size() ||
            !examined.insert(*candidate).second)
            continue;
        const MultiViewCell* cell = cells[*candidate];
        if (!cell->channel_url.isEmpty())
            return {cell->channel_url, cell->channel_name};
    }
    return {};
}

std::pair<QString, QString> MultiViewWidget::get_active_stream() const {
    if (active_cell_index < 0 || active_cell_index >= cells.size())
        return {};
    const MultiViewCell* cell = cells[active_cell_index];
    return {cell->channel_url, cell->channel_name};
}

QList<CellStream> MultiViewWidget::get_all_streams() const {
    QList<CellStream> streams;
    for (const MultiViewCell* cell : cells) {
        // The category given with the stream the cell holds now, not with one it left.
        const bool same =
            !cell->channel_url.isEmpty() && cell->channel_category.first == cell->channel_url;
        streams.append({cell->channel_url, cell->channel_name, cell->channel_logo,
                        same ? cell->channel_category.second : QString()});
    }
    return streams;
}

QString MultiViewWidget::get_layout_id() const {
    return current_layout ? current_layout->id : QString();
}

void MultiViewWidget::cleanup() {
    auto retired = std::make_shared<Retired>();
    _retired.push_back(retired);
    ++retired->waiting; // this cleanup's own part, ended below once every cell is released
    _stop_making_players(retired);
    for (MultiViewCell* cell : cells) {
        grid_layout->removeWidget(cell);
        // Hidden and left a child until its player has ended: detached, its native window
        // would be made anew as a window of its own (and a show the layout queued for it
        // would open that).
        cell->hide();
        retired->cells << cell;
        ++retired->waiting;
        bool ending = false;
        try {
            ending = cell->release([this, retired] { _retired_part_ended(retired); });
        } catch (const std::exception& e) {
            cell->_debug(QStringLiteral("Cleanup error: ") + error_text(e));
        }
        if (!ending)
            --retired->waiting;
    }
    cells.clear();
    while (grid_layout->count() > 0) {
        QLayoutItem* item = grid_layout->takeAt(0);
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    _retired_part_ended(retired);
}

void MultiViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
