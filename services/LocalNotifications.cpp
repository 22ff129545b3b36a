#include "services/LocalNotifications.h"

namespace pondrix {

void LocalNotifications::init(std::optional<pugi::xml_node>) {
    if (!isSupported()) return;
}

void LocalNotifications::cancelAllLocalNotifications() {
    ++cancellations_;
}

}  // namespace pondrix
