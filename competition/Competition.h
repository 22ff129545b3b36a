#pragma once
// The competition both of its screens share: the settings, the competition data document,
// the ranking-server client and the session (record, server clock, requests), and the game
// drawn last. The lobby shows what the session reports; the puzzle reads the drawn game and
// records its score here.

#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "competition/CompetitionSession.h"
#include "competition/CompetitionSettings.h"

namespace pondrix {

class GameContext;

/// A drawn game: its index in the competition data document and its `game` element.
struct DrawnGame {
    std::size_t index = 0;  ///< `randomQuest`
    pugi::xml_node game;    ///< `gameXML`, owned by the competition data document
};

/// The shared competition. Made by the composition root once for both screens; the game
/// context outlives it.
class Competition final : public CompetitionListener {
public:
    /// Works on the context's progress, HTTP client, analytics and settings.
    explicit Competition(GameContext& game);
    ~Competition() override;

    /// The lobby's first initialisation in this run: the settings, the record and the player
    /// entry. Later calls do nothing.
    void initialise(const std::string& playerName);
    /// The settings (the built-in values until initialise()).
    const CompetitionSettings& settings() const { return settings_; }
    /// The session.
    CompetitionSession& session() { return *session_; }
    /// The competition data document, loaded at the first call; null while it cannot be read.
    const pugi::xml_document* competitionXML();
    /// Draws a game from the document into drawn(); false when there is no game to draw.
    bool drawGame();
    /// The game drawn last.
    const DrawnGame& drawn() const { return drawn_; }
    /// Gives what the session reports about the list to view (null: nobody shows it). The
    /// view outlives its registration.
    void setView(CompetitionListener* view) { view_ = view; }

    // What the session reports.
    void showListMessage(const std::string& text, bool withEntrance) override;
    void showRankings(const std::vector<RankingEntry>& entries,
                      const std::string& replyAction) override;
    void periodChosen(Period period) override;
    void gamesCountChanged() override;
    void restartClock() override;
    void competitionEvent(const std::string& action) override;
    void save() override;

private:
    GameContext& game_;
    CompetitionSettings settings_;
    std::unique_ptr<RankingClient> client_;
    std::unique_ptr<CompetitionSession> session_;
    std::unique_ptr<pugi::xml_document> document_;
    DrawnGame drawn_;
    CompetitionListener* view_ = nullptr;
};

}  // namespace pondrix
