#pragma once
// An analytics event raised by an adapter; the shell hands it to the analytics service.

#include <optional>
#include <string>

namespace pondrix {

/// One analytics event: a category, an action and a label (mostly the player id).
struct ServiceEvent {
    std::string category;              ///< such as "Ask a friend"
    std::string action;                ///< such as "started"
    std::optional<std::string> label;  ///< the player id, or a failure's message
    bool operator==(const ServiceEvent&) const = default;
};

}  // namespace pondrix
