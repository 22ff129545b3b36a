#pragma once
// Rewarded video through Appodeal. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

/// Rewarded video through Appodeal. Owned by the game context.
class AppodealSDK {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
};

}  // namespace pondrix
