#include "shell/Notification.h"

namespace pondrix {

Notification::Notification(Main& main) : Screen(main) {}

void Notification::animateIn(const std::string&, double) {}

}  // namespace pondrix
