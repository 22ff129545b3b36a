/*
 * Turns sign-ins, scores and achievements into form posts to the game's server and reports sign-in
 * results through the backend's signals. A sign-in either registers the remembered name at once or
 * asks for one and waits until completeSignIn or cancelSignIn ends the wait. Both name paths meet
 * in registerName, which sends through post as the scores and unlocks do.
 */
#include "shell/DesktopGameServices.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"
#include "shell/DisplayName.h"

namespace pondrix {

DesktopGameServices::DesktopGameServices(px::HttpClient& http, px::KeyValueStore& store,
                                         px::UrlOpener& urls, DesktopGameServicesSetup setup)
    : http_(http), store_(store), urls_(urls), setup_(std::move(setup)) {}

DesktopGameServices::~DesktopGameServices() {
    // The reply handlers hold this, so requests still running are cancelled before the object
    // goes.
    for (px::RequestId id : inFlight_) http_.cancel(id);
}

void DesktopGameServices::signIn() {
    if (!isSupported() || registering_) return;
    if (auto remembered = store_.get(kNameKey)) {
        // A name damaged in the store is asked for again rather than sent.
        if (DisplayNameCheck c = DisplayName::check(*remembered); c.accepted()) {
            registerName(c.name);
            return;
        }
    }
    waiting_ = true;
    std::string offer = lastTyped_;
    // A name accepted earlier in this run wins over the setup's offer, so after a failed
    // registration the player gets their own entry back.
    if (offer.empty() && setup_.offeredName) offer = setup_.offeredName();
    nameWanted_.emit(offer);
}

std::string DesktopGameServices::completeSignIn(const std::string& typed) {
    if (!waiting_) return "No sign-in is waiting for a name.";
    DisplayNameCheck c = DisplayName::check(typed);
    // A refusal leaves waiting_ set, so the player can correct the name and try again.
    if (!c.accepted()) return c.refusal;
    waiting_ = false;
    lastTyped_ = c.name;
    registerName(c.name);
    return {};
}

void DesktopGameServices::cancelSignIn() {
    if (!std::exchange(waiting_, false)) return;
    signInFailed_.emit("no name was given");
}

void DesktopGameServices::registerName(const std::string& name) {
    // Holds off further sign-ins until the reply. This is reached only with a server set, as
    // signIn checks that first; otherwise post would return without a reply and the flag would
    // stay up.
    registering_ = true;
    post("sign_in", {{"name", name}}, [this, name](bool ok, const std::string& reason) {
        registering_ = false;
        if (!ok) {
            signInFailed_.emit(reason);
            return;
        }
        // Remembered only once the server knows it, so a failed sign-in asks again.
        store_.set(kNameKey, name);
        store_.commit();
        signedIn_.emit(setup_.playerId(), name);
    });
}

void DesktopGameServices::submitScore(const std::string&, std::int64_t score) {
    if (score < 0) return;
    post("submit_iq", {{"iq", std::to_string(score)}}, nullptr);
}

void DesktopGameServices::unlockAchievement(const std::string& achievementId) {
    const auto& ids = setup_.ids.achievements;
    const auto at = std::find(ids.begin(), ids.end(), achievementId);
    // An empty id is refused even if an unset slot matches it. The number posted is the place
    // counted from 1, so the third id sends 3.
    if (achievementId.empty() || at == ids.end()) {
        px::logLine("game services: unknown achievement " + achievementId);
        return;
    }
    post("unlock", {{"achievement", std::to_string(at - ids.begin() + 1)}}, nullptr);
}

void DesktopGameServices::showLeaderboard(const std::string&) {
    if (!isSupported()) return;
    urls_.open(setup_.server + "/leaderboard?player=" + setup_.playerId());
}

void DesktopGameServices::post(const std::string& action, px::HttpClient::Pairs vars, Reply reply) {
    if (!isSupported()) return;
    vars.insert(vars.begin(), {{"action", action}, {"player_id", setup_.playerId()}});
    // The handlers are built before postForm returns the id, so they share a slot filled
    // afterwards. They must run only once postForm has returned, or they would look for id 0 in
    // inFlight_.
    auto id = std::make_shared<px::RequestId>(0);
    const std::string expected = "action=" + action + "|date=";
    auto finish = [this, id, action, reply](bool ok, const std::string& reason) {
        inFlight_.erase(*id);
        if (!ok) px::logLine("game services: " + action + " failed: " + reason);
        if (reply) reply(ok, reason);
    };
    *id = http_.postForm(
        setup_.server + kEndpoint, vars,
        [finish, expected](const px::HttpResponse& r) {
            // Success means the body starts with the action echoed back, such as
            // action=unlock|date=; a shorter or empty body fails.
            const bool ok = r.body.compare(0, expected.size(), expected) == 0;
            finish(ok, ok ? std::string() : "unexpected reply");
        },
        [finish](const std::string& reason) { finish(false, reason); });
    inFlight_.insert(*id);
}

}  // namespace pondrix
