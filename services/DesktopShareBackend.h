#pragma once
// Sharing on a desktop: a text goes on the clipboard and the share link opens in the browser;
// a picture is written as a PNG to the pictures folder, opened in the desktop's viewer, and
// the message goes on the clipboard; the social page and the invitation open in the browser.
// Headless, the opener and the clipboard only log, but the picture is still written.

#include <memory>
#include <string>

#include "engine/EventLoop.h"
#include "services/ShareBackend.h"

namespace px {
class Clipboard;
class Renderer;
class UrlOpener;
}  // namespace px

namespace pondrix {

/// The desktop's sharing service. The loop, renderer, opener and clipboard outlive it.
class DesktopShareBackend : public ShareBackend {
public:
    /// Writes pictures into picturesDir (made when missing); shareLink is opened with texts.
    DesktopShareBackend(px::EventLoop& loop, px::Renderer& renderer, px::UrlOpener& urls,
                        px::Clipboard& clipboard, std::string picturesDir, std::string shareLink);

    /// Always: a desktop has a clipboard, a browser and a pictures folder.
    bool isSupported() const override { return true; }
    /// Always.
    bool supportsGenericShare() const override { return true; }
    /// Always: the page and the invitation open in the browser.
    bool supportsFacebook() const override { return true; }
    /// Nothing to start on a desktop; logged.
    void startFacebook(const std::string& appId) override;
    /// The message on the clipboard, the share link in the browser.
    void share(const std::string& subject, const std::string& message) override;
    /// The PNG in the pictures folder, opened in the viewer, the message on the clipboard;
    /// the dialog ends on the next frame.
    void shareImage(const std::string& subject, const std::string& message,
                    const px::Picture& picture, int width, int height) override;
    /// Opens the address in the browser.
    void openPage(const std::string& address) override;
    /// Opens the invitation's link in the browser: success when it opened, failed otherwise.
    void invite(const std::string& link, const std::string& pictureAddress) override;

    /// The path of the picture written last, or empty.
    const std::string& lastPicture() const { return lastPicture_; }

private:
    px::EventLoop& loop_;
    px::Renderer& renderer_;
    px::UrlOpener& urls_;
    px::Clipboard& clipboard_;
    std::string picturesDir_, shareLink_;
    std::string lastPicture_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards calls on later frames
};

}  // namespace pondrix
