#pragma once
// The competition puzzle's completion panel `panel_levelCompleted`: a full-screen cover with
// a congratulation word, one of the three brain celebrations, the quest score, the time score,
// the total counting up from 0, and the "Did you know" trivia question.

#include <functional>
#include <string>

#include "engine/DisplayObject.h"
#include "engine/TaskScope.h"

namespace pondrix {

class BrainAnimations;
class GameContext;
class Screen;

/// The panel. It lives on the competition puzzle; the game context outlives it.
class CompetitionCompletedPanel : public px::DisplayObject {
public:
    /// The side of the celebrations' square, in design units.
    static constexpr double kBrainSize = 190;
    /// Seconds before the total starts counting, and how long it counts.
    static constexpr double kCountDelay = 1.7, kCountTime = 2.0;

    /// What one showing holds.
    struct Content {
        std::string congratulation;  ///< the title
        std::string sentence;        ///< the trivia sentence, without its lead-in
        int animation = 1;           ///< the celebration, 1 to 3
        long questScore = 100;       ///< the fixed points of a solved game
        long timeScore = 0;          ///< the seconds left on the clock
    };

    /// Builds the parts, hidden until shown.
    explicit CompetitionCompletedPanel(GameContext& game);
    ~CompetitionCompletedPanel() override;

    /// The one-time layout: the cover fills the visible area, the other parts are centred across.
    void layout(const Screen& screen);
    /// Hides the panel and stops its count, celebration and tweens.
    void hide();
    /// Brings the panel up; onTriviaArrived runs when the trivia text has come down (2.0 s).
    void present(const Content& content, std::function<void()> onTriviaArrived);

    // The drawn parts, by their names.
    px::DisplayObject& BG() { return *bg_; }
    px::DisplayObject& title() { return *title_; }
    BrainAnimations& animations() { return *animations_; }
    px::DisplayObject& questBonus() { return *questBonus_; }
    px::DisplayObject& timeBonus() { return *timeBonus_; }
    px::DisplayObject& totalBonus() { return *totalBonus_; }
    px::DisplayObject& proverb() { return *proverb_; }
    /// The total the count has reached (`target_score`).
    long shownTotal() const { return shownTotal_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "CompetitionCompletedPanel"; }

private:
    void centreAcross(px::DisplayObject& part) const;
    void showTotal(long total);

    GameContext& game_;
    int w_ = 0, h_ = 0;
    px::DisplayObject* bg_;
    px::DisplayObject* title_;
    BrainAnimations* animations_;
    px::DisplayObject* questBonus_;
    px::DisplayObject* timeBonus_;
    px::DisplayObject* totalBonus_;
    px::DisplayObject* proverb_;
    long shownTotal_ = 0;
    px::TaskScope tasks_;  ///< the entrance and the count
};

}  // namespace pondrix
