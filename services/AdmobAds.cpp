#include "services/AdmobAds.h"

namespace pondrix {

AdmobAds::AdmobAds(Main& main) : main_(main) {
    (void)main_;
}

}  // namespace pondrix
