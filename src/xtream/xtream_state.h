#pragma once
// The open Xtream account, its place in the catalogue and the detail page's context. A playlist
// load leaves the account: the state starts afresh, keeping only the live stream extension and
// the request workers (they end on their own; their late answers are dropped by number).

#include "workers/worker_retirer.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class ArtworkLoader;
class QDialog;
class QMenu;
class QPoint;
class XtreamRequestThread;

struct XtreamState {
    // A setting read at start; it outlives the account.
    QString xtream_live_extension = QStringLiteral("ts");
    bool xtream_mode = false;
    nlohmann::ordered_json xtream_account = nullptr;
    QString xtream_level = QStringLiteral("root");
    std::optional<QString> xtream_current_kind;
    nlohmann::ordered_json xtream_categories_cache = nlohmann::ordered_json::object();
    // Shared with the rows still to be made, so a large category is never copied.
    std::shared_ptr<const nlohmann::ordered_json> xtream_current_items =
        std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::array());
    bool showing_detail = false;
    nlohmann::ordered_json detail_context = nlohmann::ordered_json::object();
    // The category the page on view was opened from (a category list's, a watch-later
    // entry's): what its films and episodes are judged and stored by.
    QString detail_category;
    bool detail_return_armed = false;
    bool detail_return_active = false;

    // Detail requests: only the newest number's outcome reaches its page.
    int detail_request_token = 0;
    QSet<XtreamRequestThread*> detail_workers;
    // Category and item lists: likewise, only the newest list is shown.
    int list_request_token = 0;
    QSet<XtreamRequestThread*> list_workers;
    // Artwork of the page on view: each emptying of the page starts a new number, so a late
    // image never lands on a later page; the place number keeps the row in request order.
    int artwork_generation = 0;
    int artwork_sequence = 0;
    QSet<ArtworkLoader*> artwork_workers;
    // Frees the request and artwork workers once their threads have ended; shared so that a
    // fresh state keeps it.
    std::shared_ptr<WorkerRetirer> _workers = std::make_shared<WorkerRetirer>();
    // The loading overlay on screen is the running list request's, or the detail request's.
    bool _list_overlay_shown = false;
    bool _detail_overlay_shown = false;
    // Overrides of the loader's deadline (seconds) and size cap; tests shorten them.
    std::optional<double> _artwork_deadline;
    std::optional<std::int64_t> _artwork_max_bytes;
    // Tests run the episode menu and the image viewer without their modal loops.
    std::function<void(QMenu*, const QPoint&)> _run_episode_menu;
    std::function<void(QDialog*)> _run_image_popup;

    // Leaves the account and its catalogue; only the settings and the workers stay.
    void leave_account() {
        XtreamState fresh;
        fresh.xtream_live_extension = xtream_live_extension;
        fresh.detail_request_token = detail_request_token;
        fresh.detail_workers = detail_workers;
        fresh.list_request_token = list_request_token + 1; // a list on its way is not shown
        fresh.list_workers = list_workers;
        fresh.artwork_generation = artwork_generation + 1; // an image on its way is not shown
        fresh.artwork_workers = artwork_workers;
        fresh._workers = _workers;
        fresh._artwork_deadline = _artwork_deadline;
        fresh._artwork_max_bytes = _artwork_max_bytes;
        fresh._run_episode_menu = _run_episode_menu;
        fresh._run_image_popup = _run_image_popup;
        *this = std::move(fresh);
    }
    // Makes `account` the active one, at the root of a new catalogue.
    void enter_account(const nlohmann::ordered_json& account) {
        xtream_account = account;
        xtream_mode = true;
        xtream_level = QStringLiteral("root");
        xtream_current_kind.reset();
        xtream_categories_cache = nlohmann::ordered_json::object();
        xtream_current_items =
            std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::array());
        ++list_request_token; // a list of the previous account is not shown
    }
};
