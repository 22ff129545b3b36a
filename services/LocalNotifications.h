#pragma once
// The repeating reminder notification and the reward when the game is opened from it. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

class Main;

/// The repeating reminder notification and the reward when the game is opened from it. Owned by the shell, which outlives it.
class LocalNotifications {
public:
    explicit LocalNotifications(Main& main);
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }

private:
    Main& main_;
};

}  // namespace pondrix
