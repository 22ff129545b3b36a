#pragma once
// Rewarded video through AdBuddiz. Does nothing where its service is missing, as on the desktop.

namespace pondrix {

class Main;

/// Rewarded video through AdBuddiz. Owned by the shell, which outlives it.
class AdBuddizAds {
public:
    /// Keeps the shell for later calls; nothing starts until asked.
    explicit AdBuddizAds(Main& main);
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }

private:
    Main& main_;
};

}  // namespace pondrix
