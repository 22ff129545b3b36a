#pragma once
// The settings: the sound and notification switches, and links to write to the makers, visit
// the game's Facebook page, share the game and rate it.

#include <array>

#include "shell/OverlayScreen.h"

namespace pondrix {

class MainButtonTint;

/// The settings. Owned by the screen stack for the whole run.
class SettingsScreen : public OverlayScreen {
public:
    /// The rows, top to bottom.
    static constexpr int kRows = 6;

    /// Builds the screen on the game's context.
    explicit SettingsScreen(GameContext& game);

    /// Shows the switches' values and the link labels from the progress, then the panel.
    void open() override;
    /// Row i, `item0` to `item5`.
    MainButtonTint& item(int i) const { return *items_[static_cast<std::size_t>(i)]; }

    /// The class name shown in tree dumps.
    const char* className() const override { return "SettingsScreen"; }

protected:
    double exitDelay() const override { return 0; }
    void buildContent() override;

private:
    void onItemClicked(int i);
    void changeSound();
    void changeNotifications();
    void checkSounds();
    void checkNotifications();
    void initButtons();

    std::array<MainButtonTint*, kRows> items_{};
};

}  // namespace pondrix
