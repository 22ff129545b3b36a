#pragma once
// The main menu: play, competition, the IQ brain (the leaderboards), hints, settings and
// inviting friends. Until it first opens it shows the intro panel (logo and loading text) over
// everything.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TaskScope.h"
#include "shell/Screen.h"

namespace px {
class PictureCache;
class Shape;
}  // namespace px

namespace pondrix {

class BrainButton;
class MainButton;

/// The main menu. Owned by the screen stack for the whole run; the game context outlives it.
class MainScreen : public Screen {
public:
    /// Builds the intro panel and the menu; the menu shows from the first open.
    explicit MainScreen(GameContext& game);
    /// Makes a step of the intro's backdrop, then of the menus' backdrop, before the menu
    /// exists, so that the frames which first show them need not; false once both are made.
    static bool prepareAhead(GameContext& game);
    /// Makes a raster of the art the intro's first frame draws (the brain beneath it, then the
    /// logo) before the menu exists; false once both are made.
    static bool prepareArt(GameContext& game);
    ~MainScreen() override;

    /// Opens the menu on top of the shell; the intro panel goes away the first time.
    void open() override;
    /// Plays the button sound and opens the exit screen over the menu (not during the intro).
    void backKey() override;
    /// Shows the competition button only from an IQ of 1, once remote settings have loaded,
    /// while they enable the competition and do not ban the player. Called on every opening
    /// and when the remote settings arrive.
    void showHideCompetitionButton();
    /// Clears the input gate, stops listening and leaves the display; an entrance still
    /// running ends at once, so it cannot open the gate later under another screen.
    void close() override;

    /// The intro panel `mc_intro`.
    px::DisplayObject& intro() { return *intro_; }
    /// The buttons, by their drawn names.
    MainButton& btn_play() const { return *play_; }
    MainButton& btn_play_competition() const { return *competition_; }
    BrainButton& btn_iq() const { return *brain_; }
    MainButton& btn_hints() const { return *hints_; }
    MainButton& btn_settings() const { return *settings_; }
    MainButton& btn_invite_friends() const { return *invite_; }
    /// The support buttons: hidden until the game shows them for a player on the remote
    /// settings' support list.
    MainButton& btn_send_data() const { return *sendData_; }
    MainButton& btn_load_data() const { return *loadData_; }
    /// The IQ as the brain shows it: the progress `iq` read as a number, two decimals.
    std::string iqText() const;
    /// The progress `iq` read as a number (0 when it is not one).
    double iq() const;

    /// Height of the bottom bar the round buttons stand on.
    static constexpr double kBottomBarHeight = 96;
    /// The message of the competition's IQ gate.
    static constexpr const char* kIqGateMessage = "Reach an IQ of 20 to play Competition!";

    /// The class name shown in tree dumps.
    const char* className() const override { return "MainScreen"; }

protected:
    void setUpScreen() override;
    /// Forgets the cached pictures that nothing shows.
    void forgetUnusedPictures() override;

private:
    px::ListenerId debugModeListener_ = 0, settingsListener_ = 0;
    void buildIntro();
    void buildMenu();
    void layOut();
    void layOutIntro();
    /// A menu piece hidden beneath the intro until its pictures' turn comes.
    struct Waiting {
        px::DisplayObject* object;
        bool visible;  ///< what it showed before it was hidden
    };
    void prepareBeneathIntro();
    void show(const Waiting& w);
    /// Runs every preparation step still waiting, at once.
    void finishPreparing();
    // The steps start between the shell's ticks, which make a screen every 100 ms.
    static constexpr double kFirstStepAfter = 0.05, kStepGap = 0.1;
    void animateItems();
    void listenToButtons();
    void onCompetition();
    void inviteFriends();
    void sendData();
    void loadData();
    std::string supportFileName() const;

    std::unique_ptr<px::PictureCache> pictures_;
    px::DisplayObject* intro_ = nullptr;
    px::DisplayObject* bg_ = nullptr;
    px::DisplayObject* topBar_ = nullptr;
    px::DisplayObject* bottomBar_ = nullptr;
    px::DisplayObject* topTitle_ = nullptr;
    MainButton* play_ = nullptr;
    MainButton* competition_ = nullptr;
    BrainButton* brain_ = nullptr;
    MainButton* hints_ = nullptr;
    MainButton* settings_ = nullptr;
    MainButton* invite_ = nullptr;
    MainButton* sendData_ = nullptr;
    MainButton* loadData_ = nullptr;
    // The end of the game after a support download: kept apart from the screen's own tasks, so
    // leaving the menu in that second does not keep the game open.
    px::TaskScope exitTasks_;
    std::vector<Waiting> waiting_;
    std::vector<std::function<void()>> preparing_;  ///< the steps not yet run are set
    bool created = false;  ///< whether the brain animations have been set up
};

}  // namespace pondrix
