#pragma once
// The desktop's game services: there are none, so the wrapper does nothing.

#include "shell/GameServicesBackend.h"

namespace pondrix {

/// A backend that says the game services are missing; its calls are never made.
class UnsupportedGameServices : public GameServicesBackend {
public:
    /// Always false: the services are missing.
    bool isSupported() const override { return false; }
    /// Never called.
    void signIn() override {}
    /// Never called.
    void submitScore(const std::string&, std::int64_t) override {}
    /// Never called.
    void unlockAchievement(const std::string&) override {}
    /// Never called.
    void showLeaderboard(const std::string&) override {}
};

}  // namespace pondrix
