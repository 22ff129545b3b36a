/*
 * Turns SVG text into a texture of the size it covers on the device and draws that texture over
 * the image's box. prepareContent decides whether the held raster still fits, taking one made by
 * prepareAhead if the renderer has it and otherwise calling rasterise. drawContent runs
 * prepareContent first, so drawing does not depend on an earlier call to it.
 */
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
        // The pointer is never null, and prepareContent returns early on empty text, so an image
        // of an unreadable file draws nothing.
        return std::make_shared<const std::string>();
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<const std::string>(ss.str());
}

namespace {
// The pixels of a raster along one side of art that covers deviceSide device pixels there.
int rasterSide(double deviceSide) {
    // Rounds up, and never below 1: a side of 100.2 gives 101, and 0 gives 1.
    return std::max(1, static_cast<int>(std::ceil(deviceSide)));
}
}  // namespace

TexturePtr VectorImage::rasterise(Renderer& renderer, const std::string& svg, int width, int height,
                                  bool& madeSurface) {
    // The stream reads svg in place without copying it, so the text must outlive the load. It must
    // not be empty; both callers check that first.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    // The sized SVG loader leaves the stream open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    madeSurface = s != nullptr;
    if (!s) return nullptr;
    TexturePtr raster = renderer.textureFromSurface(s);
    SDL_FreeSurface(s);
    if (raster) raster->setSmoothing(true);
    return raster;
}

bool VectorImage::prepareAhead(Renderer& renderer, const std::shared_ptr<const std::string>& svg,
                               double deviceW, double deviceH) {
    // Sides are rounded and limited just as in prepareContent, so that the key stored here is the
    // one it later asks for.
    const int pw = rasterSide(deviceW), ph = rasterSide(deviceH);
    if (!svg || svg->empty() || pw >= 4096 || ph >= 4096 ||
        renderer.preparedRasters().made(svg, pw, ph))
        return false;
    bool madeSurface = false;
    renderer.preparedRasters().put(svg, pw, ph, rasterise(renderer, *svg, pw, ph, madeSurface));
    return true;
}

void VectorImage::prepareContent(Renderer& renderer, const Transform& t) {
    if (!svg_ || svg_->empty()) return;
    Rect device = t.apply(contentBounds());
    int pw = rasterSide(device.w);
    int ph = rasterSide(device.h);
    // Re-rasterise when the covered size grows or shrinks by more than a tenth.
    bool stale = !raster_ || pw > rasterW_ * 1.1 || pw < rasterW_ * 0.9 || ph > rasterH_ * 1.1 ||
                 ph < rasterH_ * 0.9;
    // A raster 200 pixels wide still serves at 190 but is stale at 221. From 4096 pixels on either
    // side no new one is made, and any raster already held is stretched instead.
    if (stale && pw < 4096 && ph < 4096) {
        // A raster made ahead for this size is the same picture, already made.
        TexturePtr ahead = renderer.preparedRasters().take(svg_, pw, ph);
        bool madeSurface = ahead != nullptr;
        TexturePtr raster =
            ahead ? std::move(ahead) : rasterise(renderer, *svg_, pw, ph, madeSurface);
        // When the art could not be read, the old raster, its size and its version all stay as
        // they were.
        if (madeSurface) {
            raster_ = std::move(raster);
            rasterW_ = pw;
            rasterH_ = ph;
            drawnVersion_ = nextDrawnVersion();
        }
    }
}

Rect VectorImage::drawnRect(const Transform& t) const {
    return raster_ && svg_ && !svg_->empty() ? t.apply(contentBounds()) : Rect{};
}

const Texture* VectorImage::drawnTexture() const {
    return raster_.get();
}

std::uint64_t VectorImage::drawnVersion() const {
    return drawnVersion_;
}

void VectorImage::drawContent(Renderer& renderer, const Transform& t) {
    prepareContent(renderer, t);
    if (raster_ && svg_ && !svg_->empty())
        renderer.drawTexture(*raster_, t.apply(contentBounds()), t.alpha);
}

}  // namespace px
