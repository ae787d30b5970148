#pragma once
// What an owner of a player widget may offer it (the main window does; a multiview cell does
// not). save_volume and save_mute are called on the GUI thread; direct_local_playback is read
// on the player's event thread and must be safe there.

#include <optional>

class PlayerOwner {
public:
    virtual ~PlayerOwner() = default;
    virtual std::optional<double> get_saved_volume() = 0;
    virtual std::optional<bool> get_saved_mute() = 0;
    virtual void save_volume(double volume) = 0;
    virtual void save_mute(bool muted) = 0;
    virtual bool direct_local_playback() const = 0;
};
