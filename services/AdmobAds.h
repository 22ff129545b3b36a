#pragma once
// Rewarded video through AdMob. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

/// Rewarded video through AdMob. Owned by the game context.
class AdmobAds {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
};

}  // namespace pondrix
