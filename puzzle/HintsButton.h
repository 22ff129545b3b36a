#pragma once
// The hints button `hintsBtn`: a rounded amber button with the bulb and the caption "USE HINT
// (n)" or "GET MORE HINTS". The caption lives in the part mc_txt (whose "txt" is shown through
// the text snapshot).

#include <string>

#include "engine/DisplayObject.h"

namespace pondrix {

class PlayfieldHost;

/// The button's look and caption; what a press does is the Hints' business. The host outlives it.
class HintsButton : public px::DisplayObject {
public:
    /// The button's width and height in design units.
    static constexpr double kWidth = 230;
    static constexpr double kHeight = 58;

    /// Builds the button on host, which must outlive it.
    explicit HintsButton(PlayfieldHost& host);
    /// Sets the caption (its picture is only retaken when the text changes).
    void setCaption(const std::string& text);
    /// The caption's plain text.
    std::string caption() const;

    /// The class name shown in tree dumps.
    const char* className() const override { return "HintsButton"; }

private:
    PlayfieldHost& host_;
    px::DisplayObject* caption_ = nullptr;
    px::DisplayObject* icon_ = nullptr;
};

}  // namespace pondrix
