#pragma once
// Analytics events and screen views, sent through a backend that says whether it is
// supported. Nothing is sent in a test build.

#include <string>

namespace pondrix {

class Main;

/// The analytics adapter. Owned by the shell, which outlives it.
class GoogleAnalytics {
public:
    explicit GoogleAnalytics(Main& main);
    /// Sends one event.
    void trackEvent(const std::string& category, const std::string& action, const std::string& label);
    /// Reports a screen view.
    void trackScreen(const std::string& screenName);

private:
    Main& main_;
};

}  // namespace pondrix
