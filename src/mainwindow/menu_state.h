#pragma once
// Settings of the menus: the theme and the start-up action, as stored; the colour record of the
// applied theme.

#include "theme/theme.h"

#include <nlohmann/json.hpp>

struct MenuState {
    nlohmann::ordered_json current_theme = "light";
    nlohmann::ordered_json startup_action = "lastPlaylist";
    // Empty until the first theme is applied.
    ThemePalette _palette;
};
