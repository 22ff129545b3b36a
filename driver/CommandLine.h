#pragma once
// Entry point of the game binary: parses the flags and runs the window, a script or the demo.

namespace pondrix {

/// The exit code of a copy that ends because another copy already runs on its data folder.
inline constexpr int kAlreadyRunning = 3;

/// Runs the game as the command line asks and returns the process exit code
/// (0 success, 2 a bad flag or a failed script step, kAlreadyRunning).
int runFromCommandLine(int argc, char** argv);

}  // namespace pondrix
