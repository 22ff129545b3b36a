#pragma once
// The level-completed panel `panel_levelCompleted`: a full-screen cover that comes up over the
// puzzle when a quest is solved, with a congratulation word, the brain with its IQ counter and
// one of three celebrations, and a "Did you know" trivia question. After the level's last quest
// the same parts carry the level-complete title, the tick and the "Completed!" badge.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/DisplayObject.h"
#include "engine/TaskScope.h"
#include "shell/DesignSize.h"

namespace px {
class Shape;
class TextField;
}  // namespace px

namespace pondrix {

class BrainAnimations;
class IqCounter;
class GameContext;
class Screen;

/// The panel. It lives on the puzzle screen; the game context outlives it.
class LevelCompletedPanel : public px::DisplayObject {
public:
    /// The colour of the words "Did you know".
    static constexpr std::string_view kLeadInColour = "#F3AE0F";
    /// The side of the brain picture, in design units.
    static constexpr double kBrainSize = 190;

    /// What one showing of the panel holds.
    struct Content {
        std::string congratulation;  ///< the title
        std::string sentence;        ///< the trivia sentence, without its lead-in
        int animation = 1;           ///< the brain's celebration, 1 to 3
        long iqFrom = 0, iqTo = 0;   ///< the IQ counter's run, in hundredths
    };

    /// Builds the panel's parts on the game's context, hidden until shown.
    explicit LevelCompletedPanel(GameContext& game);
    ~LevelCompletedPanel() override;

    /// The one-time layout in the screen's visible area: the cover fills it and is centred,
    /// the other parts are centred across.
    void layout(const Screen& screen);
    /// Hides the panel (transparent and invisible) and stops its counter, celebrations and
    /// tweens.
    void hide();
    /// Brings the panel up for a solved quest; onTriviaArrived runs when the trivia text has
    /// come down, 1.7 s later.
    void present(const Content& content, std::function<void()> onTriviaArrived);

    /// The trivia text as marked up for the proverb: the coloured lead-in, a space, the sentence.
    static std::string triviaHtml(std::string_view sentence);

    // The drawn parts, by their names.
    px::DisplayObject& BG() { return *bg_; }
    px::DisplayObject& title() { return *title_; }
    px::DisplayObject& proverb() { return *proverb_; }
    px::DisplayObject& brain() { return *brain_; }
    px::DisplayObject& intelligence() { return *intelligence_; }
    BrainAnimations& animations() { return *animations_; }
    px::DisplayObject& check() { return *check_; }
    /// The tick picture inside mc_check, scaled about its centre.
    px::DisplayObject& checkMark() { return *checkMark_; }
    px::DisplayObject& icon() { return *icon_; }
    px::DisplayObject& iconTitle() { return *iconTitle_; }
    /// The halo behind the brain, centred on the brain's middle.
    px::DisplayObject& glow() { return *glow_; }
    IqCounter& counter() { return *counter_; }

    /// Centres a part across the visible area.
    void centreAcross(px::DisplayObject& part) const;
    /// The visible area's width in design units.
    int visibleWidth() const { return w_; }
    /// The visible area's height in design units.
    int visibleHeight() const { return h_; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "LevelCompletedPanel"; }

private:
    void breathe(bool out);

    GameContext& game_;
    int w_ = static_cast<int>(kDesignWidth), h_ = static_cast<int>(kDesignHeight);
    px::DisplayObject* bg_;    // a picture of the cover once laid out
    px::DisplayObject* glow_;  // holds the halo's picture about its own origin
    px::DisplayObject* title_;
    px::DisplayObject* proverb_;
    px::DisplayObject* brain_;
    px::DisplayObject* intelligence_;
    BrainAnimations* animations_;
    px::DisplayObject* check_;
    px::DisplayObject* checkMark_;
    px::DisplayObject* icon_;
    px::DisplayObject* iconTitle_;
    std::unique_ptr<IqCounter> counter_;
    px::TaskScope tasks_;  ///< the panel's entrance and the halo's breathing
};

}  // namespace pondrix
