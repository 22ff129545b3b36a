/*
 * Fetches one XML document per run, hands it to the game context and sets up the ad adapters and
 * the notification schedule from it. A reply that parses goes through replyArrived; a missing
 * address, a failed request or a bad reply ends in fetchFailed, which leaves the context's
 * document unset. The getters read that document anew at each call and fall back to the built-in
 * constants when a key is missing or out of range. The rewarded-video calls go through
 * chosenAdapter, so they have no adapter to act on until a reply has set the choice.
 */
#include "shell/RemoteSettings.h"

#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "services/AdBuddizAds.h"
#include "services/AdmobAds.h"
#include "services/AppodealSDK.h"
#include "services/LocalNotifications.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/NetworkChoice.h"

namespace pondrix {

namespace {
// A number read as a number conversion reads it: the whole text, finite.
std::optional<double> numberIn(const std::string& text) {
    // Only blanks may follow the number: "12 " gives 12, while "12a" and "nan" give nothing.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::string(end).find_first_not_of(" \t\r\n") != std::string::npos ||
        !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A missing node reads as empty text in pugixml, so an absent key gives nothing here rather than
// 0.
std::optional<double> numberOf(pugi::xml_node node) {
    return numberIn(node.text().get());
}
}  // namespace

RemoteSettings::RemoteSettings(GameContext& game) : game_(game) {}

RemoteSettings::~RemoteSettings() {
    // Both callbacks capture this, so a request still in flight must not outlive the object; 0
    // means none is.
    if (request_) game_.http().cancel(request_);
}

void RemoteSettings::loadServerData() {
    if (fetched_) return;
    // Set before the address is checked, so a failed fetch also counts as the one try of this run.
    fetched_ = true;
    const std::string& url = game_.options().settingsUrl;
    if (url.empty()) {
        fetchFailed("no settings address");
        return;
    }
    request_ = game_.http().get(
        url,
        [this](const px::HttpResponse& reply) {
            request_ = 0;
            replyArrived(reply.body);
        },
        [this](const std::string& reason) {
            request_ = 0;
            fetchFailed(reason);
        });
}

void RemoteSettings::replyArrived(const std::string& body) {
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed = doc->load_string(body.c_str());
    if (!parsed || !doc->document_element()) {
        fetchFailed(std::string("the reply is not an XML document: ") + parsed.description());
        return;
    }
    // The context must hold the document first: loaded(), debugListHolds() and competition() all
    // look for it there.
    game_.setServerXML(std::move(doc));
    const pugi::xml_node root = game_.serverXML()->document_element();
    px::logLine("remote settings: loaded");

    const std::string version = GameContext::kVersion;
    std::string list;
    if (version.find("GP") != std::string::npos)
        list = root.child("adnetwork_interstitial_android_2").text().get();
    else if (version.find("iOS") != std::string::npos)
        list = root.child("adnetwork_interstitial_ios_2").text().get();
    // The choice has to be made before the adapters are initialized, as each is given it.
    chosen_ = NetworkChoice::choose(list, game_.runtime().random());
    px::logLine("remote settings: rewarded video by " + chosen_.value_or("no network"));

    exclude_ = root.child("excludeNetworksFromAppodeal").text().get();
    // A missing key keeps "false", but a key present with no text sets an empty string.
    if (pugi::xml_node rate = root.child("rewardOnRate")) rewardOnRate_ = rate.text().get();

    game_.appodealAds().setExcludedNetworks(exclude_);
    game_.appodealAds().initialize(chosen_);
    game_.admobAds().initialize(chosen_);
    game_.adBuddizAds().initialize(chosen_);

    game_.localNotifications().init(root.child("local_notifications"));

    if (debugListHolds(game_.progress().playerId())) debugMode_.emit();
    // Emitted last, so listeners find the choice made, the adapters initialized and the limits
    // readable.
    loadedSignal_.emit();
}

void RemoteSettings::fetchFailed(const std::string& reason) {
    px::logLine("remote settings: not loaded (" + reason + "); built-in values hold");
    game_.localNotifications().init();
}

bool RemoteSettings::loaded() const {
    return game_.serverXML() != nullptr;
}

bool RemoteSettings::debugListHolds(const std::string& playerId) const {
    // An empty id is refused because find() would match it at position 0 of any list.
    if (!loaded() || playerId.empty()) return false;
    const std::string list = game_.serverXML()->document_element().child("debugList").text().get();
    return list.find(playerId) != std::string::npos;
}

// Without a document this is a null node, whose children are null too, so callers can chain
// child() without a check.
pugi::xml_node RemoteSettings::competition() const {
    if (!loaded()) return {};
    return game_.serverXML()->document_element().child("competition");
}

double RemoteSettings::dailyPointsRequired() const {
    return numberOf(competition().child("dailyPointsRequired")).value_or(kDailyPointsRequired);
}

int RemoteSettings::maxGamesPerDay() const {
    const auto v = numberOf(competition().child("maxGamesPerDay"));
    // The range test comes before the cast, which is undefined for a double that does not fit an
    // int. 7.9 gives 7 and 0 is kept; -1 or 2000000 gives the built-in 5.
    if (!v || *v < 0 || *v > 1e6) return kMaxGamesPerDay;
    return static_cast<int>(std::floor(*v));
}

// Accepts the list only as a whole. "10,5,3" ends with n at 3 and an empty part between two commas
// is no number, so both give the built-in list; an eleventh part is caught by the size test before
// it could be written past the array.
std::array<int, 10> RemoteSettings::hintsReward() const {
    const std::string text = competition().child("hintsReward").text().get();
    if (text.empty()) return kHintsReward;
    std::array<int, 10> out{};
    std::stringstream in(text);
    std::size_t n = 0;
    for (std::string part; std::getline(in, part, ',');) {
        const auto v = numberIn(part);
        // A list that is not ten whole prizes is not used: the built-in list is.
        if (n >= out.size() || !v || *v < 0 || *v > 1e6) return kHintsReward;
        out[n++] = static_cast<int>(std::floor(*v));
    }
    return n == out.size() ? out : kHintsReward;
}

double RemoteSettings::gameMaxTime() const {
    const auto v = numberOf(competition().child("gameMaxTime"));
    // Zero is refused as well as negative values, so the result is above 0 in every case.
    return v && *v > 0 ? *v : kGameMaxTime;
}

// An empty choice compares unequal to every name, so no choice and an unknown name both end in
// nullptr, which callers must check.
RewardedVideoAdapter* RemoteSettings::chosenAdapter() const {
    if (chosen_ == "admob") return &game_.admobAds();
    if (chosen_ == "adbuddiz") return &game_.adBuddizAds();
    if (chosen_ == "appodeal") return &game_.appodealAds();
    return nullptr;
}

bool RemoteSettings::isRewardedAvailable() const {
    const RewardedVideoAdapter* adapter = chosenAdapter();
    return adapter && adapter->isRewardedAvailable();
}

void RemoteSettings::showRewardedVideo() {
    if (RewardedVideoAdapter* adapter = chosenAdapter()) adapter->showRewardedVideo();
    game_.analytics().event("Ads", "Rewarded - " + chosen_.value_or(""));
}

}  // namespace pondrix
