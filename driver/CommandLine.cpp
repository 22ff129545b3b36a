#include "driver/CommandLine.h"

#include <cstdio>

namespace pondrix {

int runFromCommandLine(int argc, char** argv) {
    std::fprintf(stderr, "pondrix: not built yet\n");
    return 2;
}

}  // namespace pondrix
