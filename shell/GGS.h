#pragma once
// The phone platform's game services: sign-in, the IQ leaderboard and achievements.

namespace pondrix {

class Main;

/// The game-services adapter. Owned by the shell, which outlives it.
class GGS {
public:
    explicit GGS(Main& main);
    /// Whether the game services exist on this device.
    bool isSupported() const { return false; }

private:
    Main& main_;
};

}  // namespace pondrix
