#pragma once
// The desktop's game services: there are none, so the wrapper does nothing.

#include "shell/GameServicesBackend.h"

namespace pondrix {

/// A backend that says the game services are missing; its calls are never made.
class UnsupportedGameServices : public GameServicesBackend {
public:
    bool isSupported() const override { return false; }
    void signIn() override {}
    void submitScore(const std::string&, std::int64_t) override {}
    void unlockAchievement(const std::string&) override {}
    void showLeaderboard(const std::string&) override {}
};

}  // namespace pondrix
