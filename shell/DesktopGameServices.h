#pragma once
// The desktop's game services, kept by the game's own server: the player picks a display
// name once, which is registered with the server; IQ scores and achievements are posted to
// it, and its leaderboard page opens in the desktop's browser. Without a server they are
// missing, as they were before.

#include <functional>
#include <set>
#include <string>

#include "engine/HttpClient.h"
#include "engine/Signal.h"
#include "shell/GameServicesBackend.h"

namespace px {
class KeyValueStore;
class UrlOpener;
}  // namespace px

namespace pondrix {

/// What the desktop game services need besides the platform pieces.
struct DesktopGameServicesSetup {
    std::string server;                     ///< scheme and host of the game's server; empty: none
    GameServicesIds ids;                    ///< the ids the game passes in, to number achievements
    std::function<std::string()> playerId;  ///< the player id of the progress document
    std::function<std::string()> offeredName;  ///< the name the name panel starts with
};

/// The desktop backend. The HTTP client, the store and the URL opener outlive it.
class DesktopGameServices : public GameServicesBackend {
public:
    /// The store key of the name the server knows the player by.
    static constexpr const char* kNameKey = "ggs_player_name";
    /// The game-services endpoint on the server.
    static constexpr const char* kEndpoint = "/Pondrix/games.php";

    DesktopGameServices(px::HttpClient& http, px::KeyValueStore& store, px::UrlOpener& urls,
                        DesktopGameServicesSetup setup);
    ~DesktopGameServices() override;
    DesktopGameServices(const DesktopGameServices&) = delete;
    DesktopGameServices& operator=(const DesktopGameServices&) = delete;

    /// Supported exactly when a server is set.
    bool isSupported() const override { return !setup_.server.empty(); }
    /// Registers the remembered name, or asks for one through onNameWanted.
    void signIn() override;
    /// Takes the name typed for a waiting sign-in; returns why it was refused, or empty.
    std::string completeSignIn(const std::string& typed) override;
    /// The player closed the name panel: the waiting sign-in fails.
    void cancelSignIn() override;
    /// Posts the IQ score (IQ times 100).
    void submitScore(const std::string& leaderboardId, std::int64_t score) override;
    /// Posts the achievement's number (1 to 6, its place among the ids).
    void unlockAchievement(const std::string& achievementId) override;
    /// Opens the server's leaderboard page for the player in the browser.
    void showLeaderboard(const std::string& leaderboardId) override;

    /// Whether a sign-in waits for the player's name.
    bool waitingForName() const override { return waiting_; }

private:
    using Reply = std::function<void(bool ok, const std::string& reason)>;
    void registerName(const std::string& name);
    void post(const std::string& action, px::HttpClient::Pairs vars, Reply reply);

    px::HttpClient& http_;
    px::KeyValueStore& store_;
    px::UrlOpener& urls_;
    DesktopGameServicesSetup setup_;
    bool waiting_ = false;
    bool registering_ = false;
    std::string lastTyped_;
    std::set<px::RequestId> inFlight_;
};

}  // namespace pondrix
