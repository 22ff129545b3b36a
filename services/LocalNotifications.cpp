#include "services/LocalNotifications.h"

namespace pondrix {

void LocalNotifications::init(std::optional<pugi::xml_node>) {
    if (!isSupported()) return;
}

}  // namespace pondrix
