#pragma once
// The title block `mc_txt_title` of a puzzle: the theme's icon `gr`, the theme name `title` and,
// in the classic puzzle, the quest counter `quest` ("Quest 3/10"), centred across the screen.

#include <optional>
#include <string>

#include "engine/DisplayObject.h"

namespace px {
class MovieClip;
}

namespace pondrix {

class PlayfieldHost;

/// The title block. The host outlives it.
class TitleBlock : public px::DisplayObject {
public:
    /// The icon's size in design units.
    static constexpr double kIconSize = 56;

    /// Builds the title and icon on host, which must outlive it.
    explicit TitleBlock(PlayfieldHost& host);

    /// Shows theme (followed by one space, as the snapshot of the title), the icon of
    /// iconFrame (1 to 75; 0 shows none) and, when given, the quest counter; then centres the
    /// block across visibleWidth.
    void set(const std::string& theme, int iconFrame, std::optional<std::string> questCounter,
             int visibleWidth);
    /// The counter text of a quest: "Quest " + (questIndex + 1) + "/" + questCount.
    static std::string questCounter(int questIndex, int questCount);

    /// The theme icon clip.
    px::MovieClip& icon() { return *icon_; }
    /// The class name shown in tree dumps.
    const char* className() const override { return "TitleBlock"; }

private:
    void setText(px::DisplayObject& part, const std::string& text);
    PlayfieldHost& host_;
    px::DisplayObject* title_ = nullptr;
    px::DisplayObject* quest_ = nullptr;
    px::MovieClip* icon_ = nullptr;
    px::DisplayObject* iconLayer_ = nullptr;  // the layer of the theme shown, the only one drawn
};

}  // namespace pondrix
