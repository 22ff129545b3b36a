#pragma once
// What the puzzle's pieces (board, swipe, answer slots, letter drop, hints) ask of the game
// around them. The classic puzzle and the competition puzzle both run the pieces on the shell
// through ShellPlayfieldHost; tests and tools can run them on a bare runtime.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace px {
class ArtLibrary;
class DisplayObject;
class FontLibrary;
class Stage;
class Tweener;
}  // namespace px

namespace pondrix {

/// The shell's services as the puzzle pieces use them. The host outlives every piece made on it.
class PlayfieldHost {
public:
    virtual ~PlayfieldHost() = default;

    /// The stage whose pointer events drive the swipe.
    virtual px::Stage& stage() = 0;
    virtual px::Tweener& tweens() = 0;
    virtual px::FontLibrary& fonts() = 0;
    virtual px::ArtLibrary& art() = 0;
    /// Device pixels per design unit (the shell's scale), so pictures of texts stay crisp.
    virtual double deviceScale() const = 0;
    /// The test build: word colours and letter numbers on the tiles, faint slot letters.
    virtual bool testMode() const = 0;

    /// The shared input gate: presses are refused while it is true.
    virtual bool animating() const = 0;
    virtual void setAnimating(bool on) = 0;

    /// Shows container's child "txt" (with text, when given) as a picture of itself.
    virtual void applySnapText(px::DisplayObject& container,
                               std::optional<std::string> text = std::nullopt) = 0;
    /// The tap of a button.
    virtual void playButtonSound() = 0;
    /// The rising letter tone for a swipe of n letters.
    virtual void playLetterSound(int n) = 0;
    virtual void playWordFoundSound() = 0;
    /// Shows a short message in the toast.
    virtual void showToast(const std::string& text) = 0;

    /// The player's IQ as a number (0 when unreadable).
    virtual double playerIq() const = 0;
    /// The hints the player holds (0 when unreadable).
    virtual std::int64_t hintStock() const = 0;
    virtual void setHintStock(std::int64_t stock) = 0;
    /// Saves the progress document.
    virtual void saveProgress() = 0;
};

}  // namespace pondrix
