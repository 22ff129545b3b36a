#include "shell/GGS.h"

namespace pondrix {

GGS::GGS(Main& main) : main_(main) { (void)main_; }

}  // namespace pondrix
