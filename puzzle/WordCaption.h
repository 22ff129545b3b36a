#pragma once
// The current-word caption `mc_txt_currentText` above the board: the letters of the path being
// traced, white on a dark pill that hugs the word and disappears while nothing is traced.

#include <string>

#include "engine/DisplayObject.h"

namespace px {
class Shape;
class TextField;
}  // namespace px

namespace pondrix {

class PlayfieldHost;

/// The caption. Its child "txt" holds the text, shown through the host's text snapshot. The
/// host outlives it.
class WordCaption : public px::DisplayObject {
public:
    /// Width of the caption's text area and its fixed height, in design units.
    static constexpr double kWidth = 440;
    static constexpr double kHeight = 56;

    /// Builds the empty caption on host, which must outlive it.
    explicit WordCaption(PlayfieldHost& host);

    /// The caption's text.
    const std::string& text() const { return text_; }
    /// What the caption shows of it: all of it, or its newest letters when it is too long.
    const std::string& shownText() const { return shown_; }
    void append(char letter);
    /// Drops the last character.
    void removeLast();
    /// Removes every letter.
    void clear();

    /// The class name shown in tree dumps.
    const char* className() const override { return "WordCaption"; }

private:
    void show();
    void fit();
    double widthOf(const std::string& text, double size) const;
    PlayfieldHost& host_;
    px::Shape* pill_ = nullptr;
    px::TextField* field_ = nullptr;
    std::string text_;
    std::string shown_;
};

}  // namespace pondrix
