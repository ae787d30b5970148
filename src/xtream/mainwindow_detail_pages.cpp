// The film and series detail pages: the request of an item's details and its rendering, the
// artwork row (images fetched on workers, so a slow image server never holds the window) and its
// viewer, the season selector, the episode list, the episode view and the episode menu.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "library/library_menus.h"
#include "mainwindow/mainwindow.h"
#include "screen_fit/screen_fit.h"
#include "workers/json_fetchers.h"
#include "workers/worker.h"
#include "xtream/artwork_loader.h"
#include "xtream/detail_rules.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_state.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

using Json = nlohmann::ordered_json;
namespace dp = detail_page;

// Side of the square box a thumbnail is fitted into, in pixels. The proportions are kept, so an
// image of 1200 by 600 is shown at 120 by 60.
constexpr int THUMB_SIZE = 120;
constexpr int MAX_BACKDROPS = 6;
// Name of the dynamic property that holds a thumbnail's place in the request order;
// _place_thumbnail both writes and reads it.
constexpr const char* SEQUENCE_PROPERTY = "artworkSequence";

Json js(const QString& s) {
    return s.toStdString();
}

// Turns a missing fact into an empty text, which info_html leaves out, where text_form would show
// "null".
QString present_text(const Json& v) {
    return v.is_null() ? QString() : dp::text_form(v);
}

// A context without a type yields null, which equals no text, so an empty context matches no page.
bool context_is(const Json& context, const char* type) {
    return dp::member(context, "type") == type;
}

// A thumbnail: any button pressed on it opens the viewer.
class DetailThumbnail : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> on_press;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Accepted so that the press does not travel on to the parent widget. The guard is needed
        // because an exception must not leave a Qt event handler.
        event->accept();
        guarded(QStringLiteral("Image viewer failed: "), [&] {
            if (on_press)
                on_press();
        });
    }
};

} // namespace

// ---- Information block ----

QString MainWindow::_build_info_html(const QString& title, const QStringList& fields,
                                     const QStringList& extras) {
    return dp::info_html(title, fields, extras);
}

// ---- Film page ----

void MainWindow::show_movie_detail_page(const nlohmann::ordered_json& stream_id,
                                        const QString& display_name,
                                        const nlohmann::ordered_json& meta_in) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const QString id = dp::checked_id(stream_id);
    // Checked before playback is stopped, so a bad id costs a message but does not interrupt what
    // is playing.
    if (id.isEmpty()) {
        prompter().warning(this, tr("Xtream API"), tr("Missing movie id."));
        return;
    }
    _stop_playback();
    // The handlers run after this method has returned, so they hold copies of the id, name and
    // catalogue data.
    auto on_success = [this, id, display_name, meta](const Json& info_data) {
        _render_movie_detail(id, display_name, meta, info_data);
    };
    auto on_error = [this](const QString& err) {
        prompter().warning(this, tr("Xtream API"),
                           tr("Failed to load movie info:") + QLatin1Char('\n') + redact(err));
    };
    // The inner pair makes this a JSON object, such as {"vod_id": "42"}; the id goes out as text
    // even when the catalogue held a number. Starting the request also makes an earlier one still
    // under way obsolete.
    _start_detail_request(QStringLiteral("get_vod_info"), Json{{"vod_id", js(id)}}, on_success,
                          on_error, tr("Loading movie details..."));
}

void MainWindow::_render_movie_detail(const QString& stream_id, const QString& display_name,
                                      const nlohmann::ordered_json& meta_in,
                                      const nlohmann::ordered_json& info_data) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const dp::MovieFacts f = dp::movie_facts(info_data, meta);
    // Comes before anything is filled in: it removes the previous page's thumbnails and both
    // callbacks, and would remove this page's too if it ran later.
    _clear_detail_view();
    QString title = display_name;
    // The name from the catalogue row wins over the one in the answer; the generic word is used
    // when both are missing.
    if (title.isEmpty())
        title = f.name.is_null() ? tr("Movie") : dp::text_form(f.name);
    detailTitle->setText(title);

    // Genre, release and rating always get a line, with this text when unknown. Added, cast and
    // director become empty texts when null and so disappear from the list.
    const Json na = js(tr("N/A"));
    const QStringList fields = {
        _detail_field(tr("Genre:"), f.genre.is_null() ? na : f.genre),
        _detail_field(tr("Release:"), f.release.is_null() ? na : f.release),
        _detail_field(tr("Rating:"), f.rating.is_null() ? na : f.rating),
        f.added.is_null() ? QString() : _detail_field(tr("Added:"), f.added),
        _detail_field(tr("Extension:"), js(f.extension)),
        f.cast.is_null() ? QString() : _detail_field(tr("Cast:"), f.cast),
        f.director.is_null() ? QString() : _detail_field(tr("Director:"), f.director),
    };
    detailSummary->setHtml(_build_info_html(tr("Movie Details"), fields, {present_text(f.plot)}));
    // Has to follow the heading, whose text the thumbnail takes as its viewer's title, and the
    // emptying, which starts a new artwork generation.
    _add_thumbnail(f.poster, THUMB_SIZE, THUMB_SIZE);
    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();

    const QString url = _xtream_build_url(QStringLiteral("vod"), js(stream_id), f.extension);
    const QString watch_name = detailTitle->text();
    const std::optional<QString> resume_key = _resume_key_for_movie(js(stream_id));
    // The film belongs to the category the page was opened from (Watch leaves the page first).
    const QString category = _xtream->detail_category;
    // Holds copies of all it needs, so it plays this film even though _on_detail_watch_clicked
    // switches the page before calling it.
    _set_detail_watch_callback([this, url, watch_name, resume_key, category] {
        // The page shows the film under the category it was opened from.
        _play_single_source(url, watch_name, watch_name, resume_key, std::nullopt, nullptr,
                            StreamRoad{category, !category.isEmpty()});
    });
    // A reference to the account, never a copy of its password.
    Json account = xtream::account_reference(_xtream->xtream_account);
    if (account.is_null())
        account = Json::object();
    // The key joins type and id, as in "movie:42", so a film and a series with the same id stay
    // distinct entries.
    Json entry = {{"key", "movie:" + stream_id.toStdString()},
                  {"type", "movie"},
                  {"id", js(stream_id)},
                  {"name", js(watch_name)},
                  {"meta", meta},
                  {"ext", js(f.extension)},
                  {"account", account}};
    // The page's category goes with the entry, so that Watch Later keeps its lock.
    if (!category.isEmpty())
        entry["category"] = js(category);
    // Captures a finished copy of the entry, so the category has to be added before this line to
    // be saved with it.
    _set_detail_watch_later_callback([this, entry] { add_to_watch_later(entry); });
    detailHeaderWatchLater->show();
    detailWatchButton->setText(tr("Watch"));
    detailBackToSeriesButton->hide();
    detailWatchLaterButton->hide();
    // Carries no series data, so the season and episode handlers, which require the type "series",
    // do nothing on a film page. _on_detail_watch_clicked reads the type to decide about returning
    // here.
    _xtream->detail_context = Json{{"type", "movie"}};
    _show_detail_page();
    _refresh_window_title(detailTitle->text());
}

// ---- Series page ----

void MainWindow::show_series_detail_page(const nlohmann::ordered_json& series_id,
                                         const QString& display_name,
                                         const nlohmann::ordered_json& meta_in) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const QString id = dp::checked_id(series_id);
    if (id.isEmpty()) {
        prompter().warning(this, tr("Xtream API"), tr("Missing series id."));
        return;
    }
    // As on the film page, playback ends only after the id has passed the check, and it ends
    // before the answer is known.
    _stop_playback();
    auto on_success = [this, id, display_name, meta](const Json& data) {
        _render_series_detail(id, display_name, meta, data);
    };
    auto on_error = [this](const QString& err) {
        prompter().warning(this, tr("Xtream API"),
                           tr("Failed to load series info:") + QLatin1Char('\n') + redact(err));
    };
    _start_detail_request(QStringLiteral("get_series_info"), Json{{"series_id", js(id)}},
                          on_success, on_error, tr("Loading series details..."));
}

void MainWindow::_render_series_detail(const QString& series_id, const QString& display_name,
                                       const nlohmann::ordered_json& meta_in,
                                       const nlohmann::ordered_json& data) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const dp::SeriesFacts f = dp::series_facts(data, meta);
    // Stored first: the season selector reports its changes while the page is filled.
    _xtream->detail_context = Json{{"type", "series"},
                                   {"series_id", js(series_id)},
                                   {"episodes", f.episodes},
                                   {"info", f.info}};
    _clear_detail_view();
    QString title = display_name;
    if (title.isEmpty())
        title = f.name.is_null() ? tr("Series") : dp::text_form(f.name);
    detailTitle->setText(title);

    const Json na = js(tr("N/A"));
    // No extension line here: it may differ between episodes and is shown in the episode view.
    const QStringList fields = {
        _detail_field(tr("Genre:"), f.genre.is_null() ? na : f.genre),
        _detail_field(tr("Release:"), f.release.is_null() ? na : f.release),
        _detail_field(tr("Rating:"), f.rating.is_null() ? na : f.rating),
        f.cast.is_null() ? QString() : _detail_field(tr("Cast:"), f.cast),
        f.director.is_null() ? QString() : _detail_field(tr("Director:"), f.director),
    };
    detailSummary->setHtml(_build_info_html(tr("Series Details"), fields, {present_text(f.plot)}));
    // Each address that is not empty takes the next sequence number, so the row follows the
    // server's order however late an image arrives.
    for (const QString& url : dp::backdrop_urls(f.backdrops, MAX_BACKDROPS))
        _add_thumbnail(url, THUMB_SIZE, THUMB_SIZE);
    detailHeaderWatchLater->show();

    Json account = xtream::account_reference(_xtream->xtream_account);
    if (account.is_null())
        account = Json::object();
    const QString category = _xtream->detail_category;
    // The entry is put together when the button is pressed, unlike the film's, and takes its name
    // from the heading at that moment. The other values are fixed now.
    _set_detail_watch_later_callback([this, series_id, meta, account, category] {
        Json entry{{"key", "series:" + series_id.toStdString()},
                   {"type", "series"},
                   {"id", js(series_id)},
                   {"name", js(detailTitle->text())},
                   {"meta", meta},
                   {"account", account}};
        if (!category.isEmpty())
            entry["category"] = js(category);
        add_to_watch_later(entry);
    });

    const QStringList seasons = dp::sorted_season_keys(f.episodes);
    detailSeasonsCombo->clear();
    // The label is for reading, while the untouched key goes along as item data for the lookup in
    // _populate_episode_list: "01" shows as "Season 01" and is looked up as "01".
    for (const QString& key : seasons)
        detailSeasonsCombo->addItem(QString(tr("Season {n}")).replace(QLatin1String("{n}"), key),
                                    key);
    if (!seasons.isEmpty())
        detailSeasonsCombo->setCurrentIndex(0);
    const bool any = !seasons.isEmpty();
    detailSeasonsCombo->setVisible(any);
    detailEpisodesList->setVisible(any);
    detailEpisodeInfo->setVisible(any);
    // Called directly because the season handler ignores changes until the detail page is showing.
    // When the page is already showing, the list may be filled twice, with the same result.
    _populate_episode_list();
    detailWatchButton->setText(tr("Watch"));
    // Filling the list has normally armed Watch for the first episode, which is left alone;
    // without a playable episode the button is disabled.
    if (!detailWatchCallback)
        _set_detail_watch_callback(nullptr);
    detailBackToSeriesButton->hide();
    detailWatchLaterButton->hide();
    _show_detail_page();
    // Selecting the first episode put that episode's title in the window title; this puts the
    // series name back.
    _refresh_window_title(detailTitle->text());
}

// ---- Artwork ----

void MainWindow::_add_thumbnail(const QString& url, int max_w, int max_h) {
    // Leaves before a sequence number is taken, so empty addresses start no thread and leave no
    // gap in the numbering.
    if (url.isEmpty())
        return;
    // Fixed now: the viewer is titled after the page the thumbnail was made for.
    const QString title = detailTitle->text();
    // Copies of the counters at request time: the generation tells whether the page is still the
    // same when the image arrives, the sequence tells where in the row it belongs.
    const int generation = _xtream->artwork_generation;
    const int sequence = _xtream->artwork_sequence++;
    // The limits held in the shared state take precedence when set; otherwise the loader's own
    // constants apply.
    auto* loader =
        new ArtworkLoader(url, _xtream->_artwork_deadline.value_or(ArtworkLoader::DEADLINE),
                          _xtream->_artwork_max_bytes.value_or(ArtworkLoader::MAX_BYTES), this);
    _xtream->artwork_workers.insert(loader);
    connect(loader, &ArtworkLoader::imageReady, this,
            [this, url, title, generation, sequence, max_w, max_h](const QImage& image) {
                // Drops images of a page that has since been emptied, and bodies that could not be
                // decoded. The generation test must come first in effect, as the layout now
                // belongs to another page.
                if (generation != _xtream->artwork_generation || image.isNull())
                    return;
                guarded(
                    QString(), [&] { _place_thumbnail(image, title, sequence, max_w, max_h); },
                    [&](const QString& err) {
                        debug_print(QStringLiteral("Failed to load artwork ") + url +
                                    QStringLiteral(": ") + err);
                    });
            });
    // A missing thumbnail is only logged; no message box interrupts the user for it.
    connect(loader, &ArtworkLoader::failed, this, [this, url, generation](const QString& err) {
        if (generation != _xtream->artwork_generation)
            return;
        debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": ") + err);
    });
    // The guard covers a loader deleted before this runs. After _retire_artwork_loaders has
    // cleared the set, the removal finds nothing and does no harm.
    connect(loader, &QThread::finished, this, [this, guard = QPointer<ArtworkLoader>(loader)] {
        if (guard)
            _xtream->artwork_workers.remove(guard.data());
    });
    _xtream->_workers->start(loader);
}

void MainWindow::_place_thumbnail(const QImage& image, const QString& title, int sequence,
                                  int max_w, int max_h) {
    // The conversion is done here because pixmaps belong to the window's thread; the loader thread
    // therefore delivers a QImage.
    const QPixmap full = QPixmap::fromImage(image);
    auto* label = new DetailThumbnail(detailImagesWidget);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(full.scaled(max_w, max_h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty(SEQUENCE_PROPERTY, sequence);
    // Keeps the image at full size for the viewer, since enlarging the small label copy would look
    // blurred. Copying a QPixmap shares its data, so the capture is cheap.
    label->on_press = [this, full, title] { _show_image_popup(full, title); };
    // Images arrive in any order; the row keeps the order in which they were asked for.
    int at = 0;
    // Finds the place after the last thumbnail with a lower number. With 0 and 2 in the row, image
    // 1 gets position 1 and lands between them; image 3 would get position 2, at the end.
    for (int i = 0; i < detailImagesLayout->count(); ++i) {
        const QWidget* w = detailImagesLayout->itemAt(i)->widget();
        if (w && w->property(SEQUENCE_PROPERTY).toInt() < sequence)
            at = i + 1;
    }
    detailImagesLayout->insertWidget(at, label);
}

void MainWindow::_retire_artwork_loaders() {
    // Walks a copy and clears the set afterwards, so the loaders of the next page start in an
    // empty one.
    for (ArtworkLoader* loader : QSet<ArtworkLoader*>(_xtream->artwork_workers))
        _xtream->_workers->retire(loader, this);
    _xtream->artwork_workers.clear();
}

void MainWindow::_show_image_popup(const QPixmap& pixmap, const QString& title) {
    if (pixmap.isNull())
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(title.isEmpty() ? tr("Image") : title);
    dialog.setMinimumSize(480, 360);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // Applies the style now, so that the margins and frame width measured below are the ones the
    // dialog will really have.
    dialog.ensurePolished();
    const QSize room = screen_fit::max_client_size(&dialog);
    const QMargins m = layout->contentsMargins();
    const int frame = label->frameWidth();
    // What remains for the image once the layout margins and the label's frame are taken off. The
    // lower bound of 1 keeps the size valid on a very small screen.
    const QSize space(std::max(1, room.width() - m.left() - m.right() - 2 * frame),
                      std::max(1, room.height() - m.top() - m.bottom() - 2 * frame));
    // With 778 by 578 available the box is 778 by 578; on a large screen it stays at 900 by 700.
    const QSize box = QSize(900, 700).boundedTo(space);
    // Small images are enlarged as well: 300 by 200 becomes 900 by 600 in the full box.
    label->setPixmap(pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    screen_fit::fit_dialog(&dialog);
    // A runner set in the shared state takes the place of the modal loop. The dialog lives on the
    // stack, so the runner must not keep the pointer after it returns.
    if (_xtream->_run_image_popup)
        _xtream->_run_image_popup(&dialog);
    else
        dialog.exec();
}

// ---- Seasons and episodes ----

void MainWindow::_on_detail_season_changed(int /*_index*/) {
    // While a series page is being built for the first time the selector already emits changes;
    // they are ignored because _render_series_detail fills the list itself.
    if (!_xtream->showing_detail || !context_is(_xtream->detail_context, "series"))
        return;
    _populate_episode_list();
}

void MainWindow::_populate_episode_list() {
    const Json& context = _xtream->detail_context;
    if (!context_is(context, "series"))
        return;
    Json episodes = Json::array();
    // An empty selector has index -1; the episode list then stays empty, and the branch at the end
    // clears the view and disarms Watch.
    if (detailSeasonsCombo->currentIndex() >= 0)
        episodes = dp::season_episodes(dp::member(context, "episodes"),
                                       detailSeasonsCombo->currentData().toString());
    detailEpisodesList->clear();
    const QString label = tr("Episode {n}");
    int position = 0;
    for (const Json& episode : episodes) {
        // The position is raised before use, so rows without a title or number count from 1. The
        // number restarts with each season.
        auto* item = new QListWidgetItem(dp::episode_row_text(episode, label, ++position));
        // The whole record travels with the row, so a click or menu needs no second lookup by
        // season and index. addItem then gives the list ownership of the item.
        item->setData(Qt::UserRole, QVariant::fromValue(episode));
        detailEpisodesList->addItem(item);
    }
    if (detailEpisodesList->count() > 0) {
        detailEpisodesList->setCurrentRow(0);
        // Selecting a row in code emits no itemClicked, so the handler is called here to show the
        // first episode and arm Watch for it.
        _on_detail_episode_clicked(detailEpisodesList->item(0));
    } else {
        detailEpisodeInfo->clear();
        // Without this, Watch would still play an episode of the season shown before.
        _set_detail_watch_callback(nullptr);
    }
}

namespace {

Json episode_record(const QListWidgetItem* item) {
    const QVariant data = item->data(Qt::UserRole);
    // A row without a stored record gives an empty one, which has no id and therefore can't be
    // played.
    return data.canConvert<Json>() ? data.value<Json>() : Json::object();
}

} // namespace

void MainWindow::_on_detail_episode_clicked(QListWidgetItem* item) {
    if (!item || !context_is(_xtream->detail_context, "series"))
        return;
    const Json episode = episode_record(item);
    // The heading holds the series name and stands in when the episode has no title.
    const dp::EpisodeFacts f = dp::episode_facts(episode, detailTitle->text());
    const QStringList fields = {
        _detail_field(tr("Episode:"), js(f.title)),
        f.duration.is_null() ? QString() : _detail_field(tr("Duration:"), f.duration),
        f.air_date.is_null() ? QString() : _detail_field(tr("Air date:"), f.air_date),
        _detail_field(tr("Extension:"), js(f.extension)),
    };
    detailEpisodeInfo->setHtml(_build_info_html(tr("Episode Details"), fields));

    // Without an id or an account there is nothing to play: Watch is disarmed rather than left
    // playing the episode selected before.
    QString url;
    // url stays empty when the id counts as false or when building throws, since guarded catches
    // the exception; both cases end in the disarming branch below.
    if (py_truth(f.id)) {
        guarded(QStringLiteral("Could not build an episode URL: "),
                [&] { url = _xtream_build_url(QStringLiteral("series"), f.id, f.extension); });
    }
    if (url.isEmpty()) {
        _set_detail_watch_callback(nullptr);
    } else {
        // Built from the series id and the episode id together, the first taken from the context
        // stored by _render_series_detail.
        const std::optional<QString> key =
            _resume_key_for_episode(dp::member(_xtream->detail_context, "series_id"), f.id);
        const QString name = f.title;
        // The episode belongs to the series page's category.
        const QString category = _xtream->detail_category;
        const QString series_id = xtream::id_text(dp::member(_xtream->detail_context, "series_id"));
        // Replaces the callback of the episode selected before. The captured copies keep it valid
        // after the list is cleared or another season is chosen.
        _set_detail_watch_callback([this, url, name, key, category, series_id] {
            // The lock places the episode by its series.
            _note_episode_series(url, series_id);
            _play_single_source(url, std::nullopt, name, key, std::nullopt, nullptr,
                                StreamRoad{category, !category.isEmpty()});
        });
    }
    detailBackToSeriesButton->hide();
    detailWatchLaterButton->hide();
    _refresh_window_title(f.title);
}

void MainWindow::_show_episode_context_menu(const QPoint& position) {
    QListWidgetItem* item = detailEpisodesList->itemAt(position);
    // itemAt gives null for a click below the last row, so no menu opens there.
    if (!item || !context_is(_xtream->detail_context, "series"))
        return;
    // This copy has to outlive the references id and title, which point into it.
    const Json episode = episode_record(item);
    const Json& id = dp::member(episode, "id");
    if (!py_truth(id))
        return;
    QString url;
    // A failure here ends in the debug log and no menu, as there would be no address to copy.
    try {
        url = _xtream_build_url(QStringLiteral("series"), id, dp::episode_extension(episode));
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[copy] could not build an episode URL: ") + error_text(e));
        return;
    }
    if (url.isEmpty())
        return;
    QMenu menu(this);
    QAction* copy_url = menu.addAction(tr("Copy Stream URL"));
    connect(copy_url, &QAction::triggered, this, [this, url] { copy_stream_url(url); });
    const Json& title = dp::member(episode, "title");
    // For an untitled episode the row's visible text is offered, for example "Episode 3".
    library::_add_copy_title_action(&menu, py_truth(title) ? dp::text_form(title) : item->text());
    const QPoint global = detailEpisodesList->mapToGlobal(position);
    // As in the image viewer, a runner from the shared state can replace the blocking call; the
    // menu is on the stack and ends with this method.
    if (_xtream->_run_episode_menu)
        _xtream->_run_episode_menu(&menu, global);
    else
        menu.exec(global);
}
