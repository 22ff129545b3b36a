#pragma once
// The display list as JSON, for scripts and tests to read what is on screen.

#include <string>

namespace px {
class DisplayObject;
}

namespace pondrix {

/// Writes a subtree as nested JSON objects with name, class, visibility, alpha, frame, text,
/// global bounds in stage pixels and children.
class TreeDump {
public:
    /// The subtree under root as one JSON document.
    static std::string toJson(const px::DisplayObject& root);
};

}  // namespace pondrix
