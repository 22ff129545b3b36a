#pragma once
// The desktop's pictures folder, where shared pictures are written.

#include <functional>
#include <optional>
#include <string>

namespace pondrix {

/// Finds the pictures folder the XDG way.
class PicturesFolder {
public:
    /// Looks up environment variables through getenv and reads files through readFile.
    using Getenv = std::function<std::optional<std::string>(const char*)>;
    /// Reads a whole file, or nothing.
    using ReadFile = std::function<std::optional<std::string>(const std::string&)>;

    /// XDG_PICTURES_DIR from the environment; else the one in the user's user-dirs.dirs
    /// (with "$HOME" expanded); else HOME/Pictures; else "pictures" in the working folder.
    static std::string find(const Getenv& getenv, const ReadFile& readFile);
    /// The same on the process's environment and files.
    static std::string find();
};

}  // namespace pondrix
