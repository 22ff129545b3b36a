#pragma once
// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation. Does
// nothing where its service is missing, as on the desktop.

#include <string>

namespace pondrix {

/// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation.
/// Owned by the game context.
class SocialShare {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
    /// Shares message through the platform's share sheet; nothing where sharing is missing.
    void genericShare(const std::string& message) { (void)message; }
    /// Opens the game's Facebook page; nothing where sharing is missing.
    void openFacebookPage() {}
};

}  // namespace pondrix
