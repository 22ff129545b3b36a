#pragma once
// The puzzle pieces' host on the game's shell: its stage, tweens, fonts and art, its input gate,
// text snapshots, sounds and toast, and the player's IQ and hint stock in the
// progress document.

#include "puzzle/PlayfieldHost.h"

namespace pondrix {

class GameContext;

/// Runs the puzzle pieces on the game context, which outlives the host.
class ShellPlayfieldHost final : public PlayfieldHost {
public:
    /// Serves the playfield from the game's context, which must outlive it.
    explicit ShellPlayfieldHost(GameContext& game);

    /// The runtime's stage.
    px::Stage& stage() override;
    /// The runtime's tweens.
    px::Tweener& tweens() override;
    /// The runtime's fonts.
    px::FontLibrary& fonts() override;
    /// The runtime's art.
    px::ArtLibrary& art() override;
    /// The shell's scale from design units to device pixels.
    double deviceScale() const override;
    /// Whether this is the test build.
    bool testMode() const override;
    /// The shell's input gate.
    bool animating() const override;
    /// Shuts or opens the shell's input gate.
    void setAnimating(bool on) override;
    /// The shell's text snapshot of container's "txt" field.
    void applySnapText(px::DisplayObject& container, std::optional<std::string> text) override;
    /// The shell's button sound.
    void playButtonSound() override;
    /// The shell's letter tone for n letters.
    void playLetterSound(int n) override;
    /// The shell's word-found sound.
    void playWordFoundSound() override;
    /// Shows text in the toast.
    void showToast(const std::string& text) override;
    /// The progress `iq` as a number, 0 when it is not one.
    double playerIq() const override;
    /// The progress `hints` field.
    std::int64_t hintStock() const override;
    /// Sets the progress `hints` field.
    void setHintStock(std::int64_t stock) override;
    /// Saves the progress document through the shell's throttled save.
    void saveProgress() override;

private:
    GameContext& game_;
};

}  // namespace pondrix
