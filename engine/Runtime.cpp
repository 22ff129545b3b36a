#include "engine/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "engine/FrameRate.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/SdlBackend.h"

namespace px {

namespace {
// Runtimes alive in the process: SDL and its image library end with the last one, so a
// runtime may end while another still draws (benchmarks keep one for the whole run).
int liveRuntimes = 0;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), loop_(options_.clockStartMs), random_(options_.seed) {
    if (!options_.frameLog.empty()) frameLog_ = std::make_unique<FrameLog>(options_.frameLog);
    // Only headless runs keep a virtual wall clock; a window's follows the system's, from the
    // starting time it was given.
    if (!options_.headless)
        loop_.followSystemClock([] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // Silent sound without looking for a device, whose absence the sound libraries would
        // report at length; a driver named in the environment still comes first.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    ++liveRuntimes;
    // SIGINT and SIGTERM are caught by stopSignals_, for the headless runs too, where SDL's
    // own handlers would only post a quit event that nothing reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        logLine(std::string("runtime: SDL did not start: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (options_.headless) {
        backend_ = std::make_unique<HeadlessBackend>(options_.width, options_.height);
    } else {
        auto window = std::make_unique<SdlBackend>(options_.width, options_.height, options_.title);
        if (window->ok()) {
            backend_ = std::move(window);
        } else {
            logLine("runtime: no window; drawing offscreen instead");
            backend_ = std::make_unique<HeadlessBackend>(options_.width, options_.height);
        }
    }
    textInput_ = std::make_unique<TextInput>([this](bool on) { backend_->setTextInput(on); });
    fonts_ = std::make_unique<FontLibrary>();
    renderer_ = std::make_unique<Renderer>(backend_->renderer(), *fonts_, options_.width,
                                           options_.height, backend_->screenSurface());
    // Only what changed is redrawn: the offscreen picture keeps its pixels between frames,
    // and a window is drawn through a kept copy of its frame.
    renderer_->setRetained(true, backend_->headless());
    art_ = std::make_unique<ArtLibrary>(options_.assetsDir, *renderer_);
    tweens_ = std::make_unique<Tweener>(loop_);
    documents_ = std::make_unique<DocumentsFolder>(options_.dataDir, loop_);
    stage_.resize(options_.width, options_.height);
    if (frameLog_) frameLog_->mark("runtime", FrameLog::nowMicros());
}

Runtime::~Runtime() {
    if (frameLog_) frameLog_->write();
    documents_.reset();  // finishes background writes
    tweens_.reset();
    art_.reset();
    renderer_.reset();
    fonts_.reset();
    textInput_.reset();
    backend_.reset();
    if (--liveRuntimes > 0) return;
    IMG_Quit();
    SDL_Quit();
}

void Runtime::stepFrame(double dtMs) {
    if (!backend_->pumpEvents(stage_, *textInput_) || stopSignal()) quit_ = true;
    loop_.frame(loop_.now() + dtMs);
    stage_.enterFrameAll(dtMs);
}

void Runtime::advance(double ms) {
    if (!headless()) {
        const double until = loop_.now() + ms;
        if (!windowClockStarted_) startWindowClock();
        while (loop_.now() < until - 1e-9 && !quit_ && !stopSignal()) windowFrame();
        return;
    }
    const double step = kFrameMs;
    while (ms > 1e-9 && !stopSignal()) {
        double dt = std::min(step, ms);
        stepFrame(dt);
        ms -= dt;
    }
}

bool Runtime::draw(bool full) {
    if (!backend_->renderer()) return false;
    return renderer_->drawStage(stage_, background, full);
}

bool Runtime::screenshot(const std::string& path) {
    draw();
    return renderer_->savePng(path);
}

void Runtime::startWindowClock() {
    windowClockStarted_ = true;
    lastFrameTicks_ = SDL_GetTicks64();
    std::chrono::microseconds since{0};
    if (options_.startedAt)
        since = std::max(std::chrono::microseconds{0},
                         std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - *options_.startedAt));
    owedMs_ = std::max(0.0, static_cast<double>(since.count()) / 1000.0 - loop_.now());
    if (frameLog_) frameLog_->mark("clock", FrameLog::nowMicros() - since.count());
}

void Runtime::windowFrame() {
    if (frameLog_) frameLog_->beginFrame();
    const Uint64 now = SDL_GetTicks64();
    // A stall never turns into a jump of seconds.
    const double dt = std::min(static_cast<double>(now - lastFrameTicks_), 250.0);
    lastFrameTicks_ = now;
    const double repaid = std::min({owedMs_, dt / 2, kFrameMs / 2});
    owedMs_ -= repaid;
    stepFrame(dt + repaid);
    const bool drawn = draw();
    if (frameLog_) frameLog_->workDone(drawn);
    backend_->present();
    if (frameLog_) frameLog_->endFrame();
    if (headless()) SDL_Delay(16);
}

int Runtime::runWindow() {
    if (!windowClockStarted_) startWindowClock();
    while (!quit_) windowFrame();
    return stopSignal() ? 128 + stopSignal() : 0;
}

}  // namespace px
