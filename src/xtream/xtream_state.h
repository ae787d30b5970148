#pragma once
// The open Xtream account, its place in the catalogue and the detail page's context. A playlist
// load leaves the account: the state starts afresh, keeping only the live stream extension.

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

struct XtreamState {
    // A setting read at start; it outlives the account.
    QString xtream_live_extension = QStringLiteral("ts");
    bool xtream_mode = false;
    nlohmann::ordered_json xtream_account = nullptr;
    QString xtream_level = QStringLiteral("root");
    std::optional<QString> xtream_current_kind;
    nlohmann::ordered_json xtream_categories_cache = nlohmann::ordered_json::object();
    nlohmann::ordered_json xtream_current_items = nlohmann::ordered_json::array();
    bool showing_detail = false;
    nlohmann::ordered_json detail_context = nlohmann::ordered_json::object();
    bool detail_return_armed = false;
    bool detail_return_active = false;

    // Leaves the account and its catalogue; only the settings stay.
    void leave_account() { *this = XtreamState{.xtream_live_extension = xtream_live_extension}; }
};
