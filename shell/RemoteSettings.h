#pragma once
// The remote settings document fetched at every start: which rewarded-video network to use,
// the local-notification schedule, the competition's limits, who may not enter it and who gets
// the support buttons. Until it has loaded (and all run long when the fetch fails) every key
// keeps its built-in value.

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Signal.h"

namespace pondrix {

class GameContext;
class RewardedVideoAdapter;

/// The shell's remote settings and rewarded-video dispatch. The game context owns it and
/// outlives it.
class RemoteSettings {
public:
    /// The competition's built-in values, used while no document says otherwise.
    static constexpr double kDailyPointsRequired = 1500;
    static constexpr int kMaxGamesPerDay = 5;
    static constexpr double kGameMaxTime = 300;
    static constexpr std::array<int, 10> kHintsReward = {10, 5, 3, 1, 1, 1, 1, 1, 1, 1};

    /// Keeps the context, whose adapters, analytics and documents it uses.
    explicit RemoteSettings(GameContext& game);
    ~RemoteSettings();
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    /// `loadServerData`: fetches the document from the settings address, once per start
    /// (without an address it fails at once, as a missing connection does).
    void loadServerData();
    /// Applies a fetched reply: a well-formed document is taken and acted on in order; any
    /// other reply counts as a failed fetch.
    void replyArrived(const std::string& body);
    /// A failed fetch: the built-in notification schedule, and nothing else.
    void fetchFailed(const std::string& reason);

    /// Whether the document has loaded.
    bool loaded() const;
    /// `getAdCompany`: the chosen network's name, or none.
    const std::optional<std::string>& getAdCompany() const { return chosen_; }
    /// The key `excludeNetworksFromAppodeal` as loaded; empty before.
    const std::string& excludeNetworksFromAppodeal() const { return exclude_; }
    /// The key `rewardOnRate` as loaded; "false" before.
    const std::string& rewardOnRate() const { return rewardOnRate_; }
    /// Whether the document's `debugList` holds playerId anywhere in it.
    bool debugListHolds(const std::string& playerId) const;

    /// The competition's `dailyPointsRequired`, or the built-in value.
    double dailyPointsRequired() const;
    /// The competition's `maxGamesPerDay`, or the built-in value.
    int maxGamesPerDay() const;
    /// The competition's `hintsReward` (ten numbers), or the built-in list.
    std::array<int, 10> hintsReward() const;
    /// The competition's `gameMaxTime` in seconds, or the built-in value.
    double gameMaxTime() const;

    /// `isRewardedAvailable`: whether the chosen network's adapter has a video ready.
    bool isRewardedAvailable() const;
    /// `showRewardedVideo`: asks the chosen network's adapter to show its video, then reports
    /// "Ads" / "Rewarded - " and the chosen name, whatever the adapter did.
    void showRewardedVideo();

    /// The support buttons are to be shown (the player is in `debugList`).
    px::Signal<>& onDebugMode() { return debugMode_; }
    /// The document has loaded and been acted on: the competition button may change.
    px::Signal<>& onLoaded() { return loadedSignal_; }

private:
    pugi::xml_node competition() const;
    RewardedVideoAdapter* chosenAdapter() const;

    GameContext& game_;
    std::optional<std::string> chosen_;
    std::string exclude_;
    std::string rewardOnRate_ = "false";
    bool fetched_ = false;
    px::RequestId request_ = 0;
    px::Signal<> debugMode_;
    px::Signal<> loadedSignal_;
};

}  // namespace pondrix
