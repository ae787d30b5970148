#pragma once
// The multiview grid: the cells of one layout in a grid layout, one of them active (audible).
// The main window creates it over its video container, builds a layout's cells with setup_grid,
// starts their players once the grid is shown, puts streams into cells with play_in_cell, and
// maximises one cell or restores the grid. GUI thread only.

#include "multiview/cell_stream.h"
#include "platform/app_constants.h"
#include "video/mpv_widget.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QGridLayout;
class MultiViewCell;

class MultiViewWidget : public QWidget {
    Q_OBJECT
public:
    using DebugCallback = MPVWidget::DebugCallback;

    explicit MultiViewWidget(QWidget* parent = nullptr, bool debug_enabled = false,
                             DebugCallback debug_cb = {});
    ~MultiViewWidget() override;

    void _debug(const QString& msg) const;
    // Has every cell's player made once its native window is mapped or a deadline of 1 s shared
    // by the whole pass has passed. They are made on a worker, one after another as their video
    // outputs come up one at a time (VideoOutputGate), and each cell takes its player on the
    // GUI thread once its output is up (cell_player_started); a stream given to a cell
    // meanwhile loads then, while the next player is made. The grid is shown and works
    // meanwhile.
    void start_players();
    // The cells' players start with the deinterlacer in their video chain (set before
    // setup_grid).
    bool deinterlace = false;
    // Replaces the cells with those of `layout_config`; cell 0 becomes active.
    void setup_grid(const MultiviewLayout& layout_config);
    void _on_cell_clicked(int index);
    void _on_cell_stream_changed(int index);
    void _on_cell_right_clicked(int index, const QPoint& pos);
    std::pair<std::optional<int>, std::optional<QPoint>> get_right_click_info() const;
    void set_active_cell(int index);
    bool is_cell_maximized() const;
    bool is_chrome_hidden() const;
    void maximize_cell(int index, bool hide_chrome = false);
    void restore_grid();
    // An index outside the cells does nothing; an empty URL stops that cell's stream.
    // `category`: the one the stream came from, reported with it by get_all_streams.
    void play_in_cell(int cell_index, const QString& url, const QString& name = QString(),
                      const QString& logo = QString(), const QString& category = QString());
    // (URL, name) of the active cell, else of the cell that last got a stream, else of the first
    // cell showing one; two empty texts when none does.
    std::pair<QString, QString> get_resume_stream() const;
    std::pair<QString, QString> get_active_stream() const;
    // One record per cell, in cell order, cells without a stream included.
    QList<CellStream> get_all_streams() const;
    QString get_layout_id() const;
    // Stops the making of players and releases every cell's player; the cells leave the grid
    // at once and are kept, hidden, until their players have ended off the GUI thread (they
    // draw into the cells' windows), then deleted.
    void cleanup();
    // deleteLater once every player released has ended; the grid is hidden meanwhile.
    void delete_when_players_ended();
    // Players released and not ended yet, and makings stopped and not finished.
    int players_ending() const;

    bool debug_enabled = false;
    DebugCallback debug_cb;
    QList<MultiViewCell*> cells;
    int active_cell_index = 0;
    int cell_count = 0;
    std::optional<MultiviewLayout> current_layout;
    int maximized_cell_index = -1;
    bool _chrome_hidden = false;
    std::optional<int> _last_stream_cell_index;
    QGridLayout* grid_layout = nullptr;
    std::optional<int> _pending_right_click_cell;
    std::optional<QPoint> _pending_right_click_pos;
    // Whether a native window is mapped (window_is_mapped; tests put a script in its place).
    std::function<bool(qint64)> _window_is_mapped;

signals:
    void exit_requested();
    void cell_double_clicked(int index);
    void active_cell_changed(int index);
    void resized();
    // The cell has taken the player made for it; its waiting stream loads right after this.
    void cell_player_started(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PlayerMaking;
    struct MadePlayer;
    struct Retired;
    void _start_cell_player(MultiViewCell* cell);
    // Gives each cell the player made for it so far.
    void _adopt_made_players();
    // Stops the making of players for `retired`'s cells: the worker finishes the player it is
    // making and ends those made and not yet taken, on its own thread; `retired` waits for it.
    void _stop_making_players(const std::shared_ptr<Retired>& retired);
    // Ends players made and not taken on a thread of their own, as a part `retired` waits for.
    void _end_made_elsewhere(const std::shared_ptr<Retired>& retired, std::deque<MadePlayer> made);
    // One thing `retired` waited for has ended (GUI thread): its cells go with the last.
    void _retired_part_ended(const std::shared_ptr<Retired>& retired);
    std::shared_ptr<PlayerMaking> _making;
    // Cleanups whose players have not all ended.
    std::vector<std::shared_ptr<Retired>> _retired;
    bool _delete_when_ended = false;
};
