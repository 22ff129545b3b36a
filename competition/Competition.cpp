/*
 * Holds the competition's shared state and stands between the session and the rest of the game.
 * The session reports back through the listener methods: list, period, count and clock reports go
 * on to the current view, while events go to the analytics and saves to the game context. Drawing
 * a game loads the data document on first need and leaves a node handle in drawn_ that points into
 * it.
 */
#include "competition/Competition.h"

#include "engine/Log.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"

namespace pondrix {

// The session is given *client_, so the client must be built first; the member order in the class
// decides that, not the order written here.
Competition::Competition(GameContext& game)
    : game_(game),
      client_(std::make_unique<RankingClient>(game.http(), game.options().server)),
      session_(std::make_unique<CompetitionSession>(game.progress(), *client_, *this)) {}

Competition::~Competition() = default;

void Competition::initialise(const std::string& playerName) {
    if (session_->initialised()) return;
    settings_ = CompetitionSettings::read(game_.serverXML());
    session_->initialise(game_.progress().playerId(), playerName);
}

const pugi::xml_document* Competition::competitionXML() {
    // Only a document with at least one game is kept. After a failure document_ stays null, so the
    // next call tries the file again.
    if (document_) return document_.get();
    const std::string path = game_.runtime().options().assetsDir + "/competition_data.xml";
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_file(path.c_str());
    if (!result || !doc->child("games").child("game")) {
        px::logLine("competition: cannot read " + path + ": " +
                    (result ? std::string("it holds no game") : result.description()));
        return nullptr;
    }
    document_ = std::move(doc);
    return document_.get();
}

bool Competition::drawGame() {
    const pugi::xml_document* doc = competitionXML();
    if (!doc) return false;
    std::size_t count = 0;
    for (pugi::xml_node g = doc->child("games").child("game"); g; g = g.next_sibling("game")) {
        ++count;
    }
    // competitionXML() returns only documents with a game, so count is at least 1 here. The index
    // is then turned into a node by walking that many siblings from the first.
    drawn_.index = CompetitionSession::drawGame(count, game_.runtime().random());
    drawn_.game = doc->child("games").child("game");
    for (std::size_t i = 0; i < drawn_.index; ++i) drawn_.game = drawn_.game.next_sibling("game");
    return true;
}

void Competition::showListMessage(const std::string& text, bool withEntrance) {
    if (view_) view_->showListMessage(text, withEntrance);
}

void Competition::showRankings(const std::vector<RankingEntry>& entries,
                               const std::string& replyAction) {
    if (view_) view_->showRankings(entries, replyAction);
}

void Competition::periodChosen(Period period) {
    if (view_) view_->periodChosen(period);
}

void Competition::gamesCountChanged() {
    if (view_) view_->gamesCountChanged();
}

void Competition::restartClock() {
    if (view_) view_->restartClock();
}

void Competition::competitionEvent(const std::string& action) {
    game_.analytics().event("Competition", action);
}

void Competition::save() {
    game_.saveXML();
}

}  // namespace pondrix
