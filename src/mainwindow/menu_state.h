#pragma once
// Settings of the menus: the theme and the start-up action, as stored.

#include <nlohmann/json.hpp>

struct MenuState {
    nlohmann::ordered_json current_theme = "light";
    nlohmann::ordered_json startup_action = "lastPlaylist";
};
