/*
 * Hands texts, pictures and links to the clipboard, the browser and the picture viewer. These
 * report nothing back about what the player does, so the results the game waits for are made up
 * here: shareImage and invite post them to the loop, and they arrive after the call has returned.
 */
#include "services/DesktopShareBackend.h"

#include <filesystem>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/UrlOpener.h"

namespace pondrix {

namespace {
// The backdrop of the square picture where the board's picture leaves room.
constexpr px::Color kMargin = px::Color::hex(0x1B2A49);
}  // namespace

DesktopShareBackend::DesktopShareBackend(px::EventLoop& loop, px::Renderer& renderer,
                                         px::UrlOpener& urls, px::Clipboard& clipboard,
                                         std::string picturesDir, std::string shareLink)
    : loop_(loop),
      renderer_(renderer),
      urls_(urls),
      clipboard_(clipboard),
      picturesDir_(std::move(picturesDir)),
      shareLink_(std::move(shareLink)) {}

void DesktopShareBackend::startFacebook(const std::string& appId) {
    px::logLine("share: social app id " + appId + " (nothing to start on a desktop)");
}

void DesktopShareBackend::share(const std::string& subject, const std::string& message) {
    px::logLine("share: " + subject + ": " + message);
    clipboard_.setText(message);
    urls_.open(shareLink_);
}

void DesktopShareBackend::shareImage(const std::string& subject, const std::string& message,
                                     const px::Picture& picture, int width, int height) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An error is dropped here, because a folder that cannot be used shows up when the picture is
    // saved.
    fs::create_directories(picturesDir_, ec);
    // A new name each time, so no earlier picture of the player's is written over.
    std::string path;
    // With pondrix-help-1.png and pondrix-help-2.png present, the loop stops at
    // pondrix-help-3.png.
    for (int n = 1; n < 10000; ++n) {
        path = (fs::path(picturesDir_) / ("pondrix-help-" + std::to_string(n) + ".png")).string();
        if (!fs::exists(path, ec)) break;
    }
    // Without a texture the save is not tried. In both failing cases lastPicture_ and the
    // clipboard keep what they had.
    if (picture.texture &&
        renderer_.saveTexturePng(*picture.texture, width, height, kMargin, path)) {
        lastPicture_ = fs::absolute(path, ec).string();
        px::logLine("share: " + subject + ": picture written to " + lastPicture_);
        urls_.openFile(lastPicture_);
        clipboard_.setText(message);
    } else {
        px::logLine("share: the picture could not be written to " + path);
    }
    // The desktop has no dialog to wait for: it ends as soon as the picture is handed on.
    loop_.post([this, alive = std::weak_ptr<int>(alive_)] {
        // Emitted after a failed write too, so a game waiting for the dialog's end is not left
        // hanging. The check skips the call when this object is gone by then.
        if (!alive.expired()) shareDialogEnded_.emit();
    });
}

void DesktopShareBackend::openPage(const std::string& address) {
    urls_.open(address);
}

void DesktopShareBackend::invite(const std::string& link, const std::string& pictureAddress) {
    px::logLine("share: invitation " + link + " with picture " + pictureAddress);
    // The result is known at once but carried into the later call, so the caller gets no outcome
    // while still inside invite.
    const bool opened = urls_.open(link);
    loop_.post([this, opened, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired())
            inviteOutcome_.emit(opened ? InviteOutcome::Success : InviteOutcome::Failed);
    });
}

}  // namespace pondrix
