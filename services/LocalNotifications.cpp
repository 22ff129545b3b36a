#include "services/LocalNotifications.h"

namespace pondrix {

LocalNotifications::LocalNotifications(Main& main) : main_(main) { (void)main_; }

}  // namespace pondrix
