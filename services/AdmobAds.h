#pragma once
// Rewarded video through AdMob. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

class Main;

/// Rewarded video through AdMob. Owned by the shell, which outlives it.
class AdmobAds {
public:
    /// Keeps the shell for later calls; nothing starts until asked.
    explicit AdmobAds(Main& main);
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }

private:
    Main& main_;
};

}  // namespace pondrix
