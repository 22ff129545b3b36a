#include "engine/VectorImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace px {

VectorImage::VectorImage(std::shared_ptr<const std::string> svgText, double w, double h)
    : svg_(std::move(svgText)), w_(w), h_(h) {
    mouseEnabled = true;
}

std::shared_ptr<const std::string> VectorImage::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logLine("art: cannot read " + path);
        return std::make_shared<const std::string>();
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<const std::string>(ss.str());
}

void VectorImage::drawContent(Renderer& renderer, const Transform& t) {
    if (!svg_ || svg_->empty()) return;
    Rect device = t.apply(contentBounds());
    int pw = std::max(1, static_cast<int>(std::ceil(device.w)));
    int ph = std::max(1, static_cast<int>(std::ceil(device.h)));
    // Re-rasterise when the covered size grows or shrinks by more than a tenth.
    bool stale = !raster_ || pw > rasterW_ * 1.1 || pw < rasterW_ * 0.9 || ph > rasterH_ * 1.1 ||
                 ph < rasterH_ * 0.9;
    if (stale && pw < 4096 && ph < 4096) {
        SDL_RWops* rw = SDL_RWFromConstMem(svg_->data(), static_cast<int>(svg_->size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
        SDL_RWclose(rw);
        if (s) {
            raster_ = renderer.textureFromSurface(s);
            rasterW_ = pw;
            rasterH_ = ph;
            SDL_FreeSurface(s);
            if (raster_) raster_->setSmoothing(true);
        }
    }
    if (raster_) renderer.drawTexture(*raster_, device, t.alpha);
}

}  // namespace px
