#pragma once
// The repeating reminder notification and the reward when the game is opened from it. Does
// nothing where its service is missing, as on the desktop.

#include <optional>
#include <pugixml.hpp>

namespace pondrix {

/// The repeating reminder notification and the reward when the game is opened from it.
/// Owned by the game context.
class LocalNotifications {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
    /// Starts the schedule again from a configuration element (the remote settings'
    /// `local_notifications`, a null node when they lack it), or from the built-in
    /// configuration when none is given. Nothing happens where the service is missing.
    void init(std::optional<pugi::xml_node> config = std::nullopt);
    /// Removes every scheduled notification of the game.
    void cancelAllLocalNotifications();
    /// How many times every notification was cancelled (the settings' switch is checked by it).
    int cancellations() const { return cancellations_; }

private:
    int cancellations_ = 0;
};

}  // namespace pondrix
