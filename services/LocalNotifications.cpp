#include "services/LocalNotifications.h"

namespace pondrix {

LocalNotifications::LocalNotifications(Main& main) : main_(main) {
    (void)main_;
}

void LocalNotifications::init(std::optional<pugi::xml_node>) {
    if (!isSupported()) return;
}

}  // namespace pondrix
