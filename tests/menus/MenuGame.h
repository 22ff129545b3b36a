#pragma once
// A game started headless with a chosen progress, for the menu screens' tests: the progress is
// written into the key-value store before the shell reads it, so the screens are built from it
// as they would be at a real start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/SoundPlayer.h"
#include "tests/support/GameHarness.h"

namespace pondrix::testing {

/// What the player has solved.
struct PlayerProgress {
    int levelsDone = 0;                            ///< levels 0 to levelsDone - 1, with all quests
    std::vector<std::pair<int, int>> quests = {};  ///< more solved quests: (level, quest)
    std::string iq = "0";
};

/// The player id of every seeded progress (its first digit chooses the unchanged level order).
inline constexpr const char* kPlayerId = "0abcdefghijk";

/// One started game. The harness's runtime outlives everything in it.
class MenuGame {
public:
    explicit MenuGame(PlayerProgress progress = {}, HarnessOptions options = {});

    GameHarness& harness() { return *game_; }
    GameContext& context() { return game_->context(); }
    ScreenStack& screens() { return game_->screens(); }
    Main& shell() { return game_->shell(); }
    void advance(double ms) { game_->advance(ms); }
    /// Button sounds played since the game started.
    int buttonSounds() const { return *sounds_; }

    /// How many screen views of screenName, with the player id, the analytics log holds.
    int screenViews(const std::string& screenName) const;
    /// How many events of this category and action, labelled with the player id, it holds.
    int events(const char* category, const char* action) const;

    /// Opens the level list from the main menu and waits until its entrance is over.
    void openLevels();
    /// Presses and releases at a stage point.
    void tapAt(px::Point p);
    /// The centre of obj in stage pixels.
    static px::Point centreOf(const px::DisplayObject& obj);
    /// The text of a text part (a container with the field "txt"), or "" when it has none.
    static std::string textOf(const px::DisplayObject& part);

private:
    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<int> sounds_ = std::make_shared<int>(0);
};

}  // namespace pondrix::testing
