#include "services/AppodealSDK.h"

namespace pondrix {

AppodealSDK::AppodealSDK(Main& main) : main_(main) {
    (void)main_;
}

}  // namespace pondrix
