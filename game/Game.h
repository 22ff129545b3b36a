#pragma once
// The one place that builds the game: the shell with its context, and every screen behind
// its id. Nothing else includes the screens' headers to make them.

#include <memory>

#include "shell/Main.h"

namespace px {
class Runtime;
}

namespace pondrix {

/// One running game on a runtime, which outlives it.
class Game {
public:
    /// Builds the shell on the runtime's stage with every screen; start-up runs from here.
    Game(px::Runtime& runtime, GameOptions options);
    ~Game();

    /// The shell: the root of the game's display.
    Main& shell() { return *shell_; }
    /// What every screen uses.
    GameContext& context() { return shell_->context(); }
    /// The screens, by id.
    ScreenStack& screens() { return shell_->screens(); }

    /// The shell's parts: every screen in start-up order and the level data check.
    static ShellParts parts();

private:
    std::unique_ptr<Main> shell_;
};

}  // namespace pondrix
