/*
 * Shows one of two children: a bitmap that takes its picture from the current frame, or a question
 * mark for a frame outside the list. showTheme picks between them, and look loads the picture
 * through the onFrame callback.
 */
#include "menus/ThemeIcon.h"

#include <cstdio>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/VectorImage.h"
#include "shell/ThemeNames.h"

namespace pondrix {

ThemeIcon::ThemeIcon(px::ArtLibrary& art, double size)
    : px::MovieClip(ThemeNames::kCount, 0), art_(art), size_(size) {
    picture_ = &make<px::Bitmap>();
    picture_->name = "icon";
    question_ = &make<px::VectorImage>(art_.svg("ask"), size, size);
    question_->name = "unknown";
    question_->visible = false;
    mouseEnabled = false;
    mouseChildren = false;
    // Without this callback a change of frame would leave the old picture in place.
    onFrame = [this](int f) { look(f); };
}

void ThemeIcon::showTheme(int frame) {
    // The clip isn't moved here, so it keeps its former frame behind the question mark.
    if (frame < 1 || frame > totalFrames()) {
        picture_->visible = false;
        question_->visible = true;
        return;
    }
    question_->visible = false;
    picture_->visible = true;
    gotoAndStop(frame);
}

bool ThemeIcon::unknown() const {
    return question_->visible;
}

void ThemeIcon::look(int frame) {
    char path[32];
    // The number is padded to two digits: frame 7 loads icons/07.png.
    std::snprintf(path, sizeof path, "icons/%02d.png", frame);
    picture_->setTexture(art_.png(path), size_, size_);
}

}  // namespace pondrix
