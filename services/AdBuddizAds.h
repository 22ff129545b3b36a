#pragma once
// Rewarded video through AdBuddiz. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

/// Rewarded video through AdBuddiz. Owned by the game context.
class AdBuddizAds {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
};

}  // namespace pondrix
