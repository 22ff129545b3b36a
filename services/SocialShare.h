#pragma once
// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation. Does
// nothing where its service is missing, as on the desktop.

namespace pondrix {

/// Sharing: the share sheet, sharing a picture, the Facebook page and the friend invitation.
/// Owned by the game context.
class SocialShare {
public:
    /// Whether the service exists on this device.
    bool isSupported() const { return false; }
};

}  // namespace pondrix
