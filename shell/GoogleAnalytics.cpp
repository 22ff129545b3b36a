#include "shell/GoogleAnalytics.h"

namespace pondrix {

GoogleAnalytics::GoogleAnalytics(Main& main) : main_(main) { (void)main_; }

void GoogleAnalytics::trackEvent(const std::string&, const std::string&, const std::string&) {}

void GoogleAnalytics::trackScreen(const std::string&) {}

}  // namespace pondrix
