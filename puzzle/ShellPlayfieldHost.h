#pragma once
// The puzzle pieces' host on the game's shell: its stage, tweens, fonts and art, its input gate,
// text snapshots, delayed calls, sounds and toast, and the player's IQ and hint stock in the
// progress document.

#include "puzzle/PlayfieldHost.h"

namespace pondrix {

class Main;

/// Runs the puzzle pieces on the shell, which outlives the host.
class ShellPlayfieldHost final : public PlayfieldHost {
public:
    /// Serves the playfield from the shell, which must outlive it.
    explicit ShellPlayfieldHost(Main& main);

    /// The runtime's stage.
    px::Stage& stage() override;
    px::Tweener& tweens() override;
    px::FontLibrary& fonts() override;
    px::ArtLibrary& art() override;
    double deviceScale() const override;
    bool testMode() const override;
    bool animating() const override;
    void setAnimating(bool on) override;
    void applySnapText(px::DisplayObject& container, std::optional<std::string> text) override;
    void functionWithDelay(std::function<void()> fn, double delayMs) override;
    void playButtonSound() override;
    void playLetterSound(int n) override;
    void playWordFoundSound() override;
    void showToast(const std::string& text) override;
    double playerIq() const override;
    std::string hintStock() const override;
    void setHintStock(const std::string& stock) override;
    void saveProgress() override;

private:
    Main& main_;
};

}  // namespace pondrix
