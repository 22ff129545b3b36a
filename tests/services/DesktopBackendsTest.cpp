// The desktop's service backends: sharing writes the picture and hands texts and addresses
// on; notifications keep their schedule in the data folder; the settings and the pictures
// folder are found where a desktop keeps them.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Bitmap.h"
#include "engine/Clipboard.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/UrlOpener.h"
#include "services/DesktopNotificationBackend.h"
#include "services/DesktopShareBackend.h"
#include "services/PicturesFolder.h"
#include "services/ServiceSettings.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace pondrix {
namespace {

// No window size or clock is taken from the machine: the fixed start time and dimensions keep runs
// repeatable, and the data folder is the caller's temporary one.
px::RuntimeOptions headlessOptions(const std::string& dataDir) {
    px::RuntimeOptions o;
    o.width = 480;
    o.height = 800;
    o.dataDir = dataDir;
    o.assetsDir = PONDRIX_SOURCE_DIR "/assets";
    o.clockStartMs = 1781524800000;
    return o;
}

TEST(DesktopShareBackendTest, HeadlessSharingLogsButStillWritesTheSquarePicture) {
    px::test::TempFolder folder;
    px::Runtime runtime(headlessOptions(folder.path()));
    px::UrlOpener urls(false);
    px::Clipboard clipboard(false);
    std::vector<std::string> opened, copied;
    // The tests see the backend's effects through these signals: each address or text it hands on
    // is recorded in order, so both the content and the number of calls can be compared.
    urls.onOpened().connect([&](const std::string& u) { opened.push_back(u); });
    clipboard.onSet().connect([&](const std::string& t) { copied.push_back(t); });
    DesktopShareBackend share(runtime.loop(), runtime.renderer(), urls, clipboard,
                              folder / "Pictures", "https://pondrix.example.org/play");
    int ended = 0;
    share.onShareDialogEnded().connect([&] { ++ended; });

    // A red picture twice as tall as wide: it fills the middle half of the square.
    px::Shape red;
    // The shape is 100 by 200. Fitted into 800 by 800 it is scaled by 4 to 400 by 800, so it
    // covers x from 200 to 600 and leaves 200 pixels of margin on each side.
    red.fillRect({0, 0, 100, 200}, px::Color::hex(0xFF0000), px::Color::hex(0xFF0000));
    const px::Picture picture = runtime.renderer().picture(red, {});
    share.shareImage("#Pondrix", "help me", picture, 800, 800);
    // Lets the loop run before the checks, so that a signal left for a later frame has arrived
    // too.
    runtime.advance(20);
    ASSERT_FALSE(share.lastPicture().empty());
    EXPECT_EQ(std::filesystem::path(share.lastPicture()).parent_path(), folder / "Pictures");
    SDL_Surface* png = IMG_Load(share.lastPicture().c_str());
    // Fatal, because the surface is dereferenced from here on.
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 800);
    // Converting gives one known layout, a 32-bit word per pixel with red above green above blue,
    // whatever format the PNG was decoded to.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    auto at = [&](int x, int y) {
        // pitch is the length of a row in bytes and may include padding, so the row offset comes
        // from pitch / 4 rather than from the width.
        return static_cast<const std::uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    };
    // The mask drops the alpha byte and compares the colour alone. x = 400 lies inside the red
    // band from 200 to 600, and x = 50 lies outside it.
    EXPECT_EQ(at(400, 400) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(at(50, 400) & 0xFFFFFF, 0x1B2A49u) << "the margin";
    // Both surfaces belong to the test and are freed only after the last pixel is read. The pixel
    // checks are EXPECTs, so a wrong colour does not skip this.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    // The saved picture is itself handed to the opener, and only the message goes to the
    // clipboard, without the "#Pondrix" text.
    EXPECT_EQ(opened, std::vector<std::string>{share.lastPicture()});
    EXPECT_EQ(copied, std::vector<std::string>{"help me"});
    EXPECT_EQ(ended, 1);

    // A second picture never replaces the first.
    share.shareImage("#Pondrix", "help me", picture, 800, 800);
    // Checked without running the loop again, so the new path must be known by the time shareImage
    // returns.
    EXPECT_NE(share.lastPicture(), opened[0]);
    EXPECT_TRUE(std::filesystem::exists(opened[0]));
}

TEST(DesktopShareBackendTest, TextsGoToTheClipboardAndAddressesToTheBrowser) {
    px::test::TempFolder folder;
    px::Runtime runtime(headlessOptions(folder.path()));
    px::UrlOpener urls(false);
    px::Clipboard clipboard(false);
    std::vector<std::string> opened, copied;
    urls.onOpened().connect([&](const std::string& u) { opened.push_back(u); });
    clipboard.onSet().connect([&](const std::string& t) { copied.push_back(t); });
    DesktopShareBackend share(runtime.loop(), runtime.renderer(), urls, clipboard,
                              folder / "Pictures", "https://pondrix.example.org/play");
    std::vector<InviteOutcome> outcomes;
    share.onInviteOutcome().connect([&](InviteOutcome o) { outcomes.push_back(o); });
    // Sharing a text copies it and opens the play page given to the constructor, which is why that
    // address comes first in opened.
    share.share("#Pondrix", "Play Pondrix with me");
    share.openPage("https://social.example.org/pondrix");
    share.invite("https://pondrix.example.org/invite", "https://pondrix.example.org/i.png");
    // Something that is not an address is reported as Failed and never reaches the opener, so
    // opened holds three entries after four calls.
    share.invite("not an address", "");
    runtime.advance(20);
    EXPECT_EQ(copied, std::vector<std::string>{"Play Pondrix with me"});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pondrix.example.org/play",
                                                "https://social.example.org/pondrix",
                                                "https://pondrix.example.org/invite"}));
    EXPECT_EQ(outcomes,
              (std::vector<InviteOutcome>{InviteOutcome::Success, InviteOutcome::Failed}));
}

// Each test gets its own temporary folder and its own loop starting at a fixed time, so due times
// can be compared exactly.
struct NotificationFixture : ::testing::Test {
    px::test::TempFolder folder;
    px::EventLoop loop{1781524800000};
    px::UrlOpener urls{false};
    // Every call names the same schedule file, so a second backend built from it reads what the
    // first one wrote. The optional argument is the notification name that started the game.
    DesktopNotificationBackend::Options options(std::optional<std::string> from = {}) {
        return {folder / "notifications.txt", true, std::move(from), 60};
    }
    ScheduledNotification reminder() {
        // The second and third numbers are days: the first reminder comes 1 day after scheduling
        // and later ones 2 days apart.
        return {0, 1, 2, "Pondrix!", "New hint", "", "notification 0"};
    }
};

TEST_F(NotificationFixture, TheScheduleOutlivesTheRunAndALaterStartSeesItDue) {
    {
        // The block ends this backend before the next one is built, which imitates closing the
        // game and leaves the file as the only link between them.
        DesktopNotificationBackend backend(loop, urls, options());
        EXPECT_TRUE(backend.isSupported());
        EXPECT_FALSE(backend.reminderWasDue());
        backend.schedule(reminder());
        ASSERT_TRUE(backend.scheduled());
        // One day of 86,400,000 ms after the loop's start.
        EXPECT_EQ(backend.scheduled()->dueMs, 1781524800000 + 24 * 3600 * 1000);
    }
    {
        DesktopNotificationBackend again(loop, urls, options());
        ASSERT_TRUE(again.scheduled());
        // Compares the whole notification, so each field has to survive being written and read
        // back.
        EXPECT_EQ(again.scheduled()->notification, reminder());
        EXPECT_FALSE(again.reminderWasDue());
    }
    // A start 25 hours on is one hour past the due time, while the restart above, with the clock
    // unmoved, finds nothing due.
    px::EventLoop dayLater{1781524800000 + 25 * 3600 * 1000};
    DesktopNotificationBackend later(dayLater, urls, options());
    EXPECT_TRUE(later.reminderWasDue());
    // Cancelling has to reach the file as well as memory, because the next backend knows the
    // schedule only from there.
    later.cancelAll();
    DesktopNotificationBackend cancelled(dayLater, urls, options());
    EXPECT_FALSE(cancelled.scheduled());
}

TEST_F(NotificationFixture, ADueReminderIsShownWhileTheGameRunsThenMovesOnAnInterval) {
    px::test::LogCapture log;
    DesktopNotificationBackend backend(loop, urls, options());
    backend.schedule(reminder());
    // Still short of the 24 hours, so nothing may be logged yet.
    loop.frame(23 * 3600 * 1000.0);
    EXPECT_EQ(log.count("would show"), 0);
    loop.frame(24.1 * 3600 * 1000);
    EXPECT_EQ(log.count("would show \"Pondrix!\" \"New hint\""), 1);
    // The next time counts from the old due time, not from the frame that showed the reminder: 1
    // day + 2 days = 3 days exactly, with no trace of the 0.1 hour delay.
    EXPECT_EQ(backend.scheduled()->dueMs, 1781524800000 + 3 * 24 * 3600 * 1000LL);
}

TEST_F(NotificationFixture, AStartRemovesWhatAKilledWriteOfTheScheduleLeft) {
    // Leftovers are recognised by the schedule's own file name in front of ".tmp-". The second
    // file has the same ending but another name, so it must stay.
    std::ofstream(folder / "notifications.txt.tmp-Ab12Cd") << "0\t";
    std::ofstream(folder / "other.txt.tmp-Ab12Cd") << "not ours";
    DesktopNotificationBackend backend(loop, urls, options());
    EXPECT_FALSE(std::filesystem::exists(folder / "notifications.txt.tmp-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(folder / "other.txt.tmp-Ab12Cd"));
}

TEST_F(NotificationFixture, ADamagedScheduleIsDroppedAndTheLauncherNameArrivesNextFrame) {
    // A line that cannot be read as a schedule is dropped with one log message, and construction
    // still succeeds.
    std::ofstream(folder / "notifications.txt") << "0\tsoon\n";
    px::test::LogCapture log;
    DesktopNotificationBackend backend(loop, urls, options("notification 0"));
    EXPECT_FALSE(backend.scheduled());
    EXPECT_EQ(log.count("damaged"), 1);
    std::vector<std::string> names;
    // The listener can only be connected once the backend exists. The name is therefore held back
    // until the loop runs; sent from the constructor, it would reach nobody.
    backend.onResumed().connect([&](const std::string& n) { names.push_back(n); });
    EXPECT_TRUE(names.empty());
    loop.advance(20);
    EXPECT_EQ(names, std::vector<std::string>{"notification 0"});
}

TEST(PicturesFolderTest, TheXdgRulesInOrder) {
    // The rows go from strongest to weakest source: the environment variable wins over the file,
    // $HOME in the file is expanded, an absolute path is taken as it is, and a relative path or no
    // file falls back to Pictures in the home folder.
    const struct {
        std::optional<std::string> xdgPictures, userDirs;
        std::string expected;
    } cases[] = {
        {"/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/srv/pics"},
        {std::nullopt, "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {std::nullopt, "XDG_PICTURES_DIR=\"/data/photos\"", "/data/photos"},
        {std::nullopt, "XDG_PICTURES_DIR=\"relative\"", "/home/ann/Pictures"},
        {std::nullopt, std::nullopt, "/home/ann/Pictures"},
    };
    for (const auto& c : cases) {
        // Both lookups are passed in, so the result does not depend on the environment or files of
        // the machine running the test. Names and paths not listed here count as absent.
        auto getenv = [&](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "XDG_PICTURES_DIR") return c.xdgPictures;
            if (std::string(name) == "HOME") return "/home/ann";
            return std::nullopt;
        };
        auto read = [&](const std::string& path) -> std::optional<std::string> {
            if (path == "/home/ann/.config/user-dirs.dirs") return c.userDirs;
            return std::nullopt;
        };
        EXPECT_EQ(PicturesFolder::find(getenv, read), c.expected);
    }
}

TEST(ServiceSettingsTest, TheShippedFileHoldsEveryKeyAndTheEnvironmentOverrides) {
    ServiceSettings s = ServiceSettings::load(PONDRIX_SOURCE_DIR "/assets/services.conf");
    // Walks the table of key names and member pointers, so a key added to it is checked here
    // without changing the test.
    for (const auto& key : ServiceSettings::keys()) {
        const std::string& value = s.*key.field;
        if (std::string(key.name) != "pictures_dir") {
            EXPECT_FALSE(value.empty()) << key.name;
        }
        // Only reserved example domains: nothing reaches a real company.
        if (value.find("://") != std::string::npos || value.find('@') != std::string::npos) {
            EXPECT_NE(value.find("example.org"), std::string::npos) << key.name;
        }
    }
    std::vector<std::string> problems;
    // Two problems are expected: "bogus" has no equals sign and "unknown" is not a key. The good
    // line still takes effect, and the comment is skipped.
    s.readText("share_link = https://a.example.org/x\nbogus\nunknown = 1\n# note\n", problems);
    EXPECT_EQ(s.shareLink, "https://a.example.org/x");
    EXPECT_EQ(problems.size(), 2u);
    // The variable is the key share_link in capitals behind PONDRIX_. Reading the environment last
    // lets it replace the value just set from text.
    s.readEnvironment([](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "PONDRIX_SHARE_LINK") return "https://b.example.org";
        return std::nullopt;
    });
    EXPECT_EQ(s.shareLink, "https://b.example.org");
}

}  // namespace
}  // namespace pondrix
