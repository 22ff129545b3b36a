#include "services/SocialShare.h"

namespace pondrix {

SocialShare::SocialShare(Main& main) : main_(main) {
    (void)main_;
}

}  // namespace pondrix
