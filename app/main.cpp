#include "driver/CommandLine.h"

// The game binary: everything lives in the library; this only hands over the arguments.
int main(int argc, char** argv) {
    return pondrix::runFromCommandLine(argc, argv);
}
