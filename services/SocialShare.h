#pragma once
// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation. Does
// nothing where its service is missing, as on the desktop.

namespace pondrix {

class Main;

/// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation. Owned
/// by the shell, which outlives it.
class SocialShare {
public:
    /// Keeps the shell for later calls; nothing starts until asked.
    explicit SocialShare(Main& main);
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }

private:
    Main& main_;
};

}  // namespace pondrix
