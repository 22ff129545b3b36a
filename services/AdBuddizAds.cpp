#include "services/AdBuddizAds.h"

namespace pondrix {

AdBuddizAds::AdBuddizAds(Main& main) : main_(main) {
    (void)main_;
}

}  // namespace pondrix
