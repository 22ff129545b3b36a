#pragma once
// Everything the game asks of the platform, owned in one place: the clock, the display
// list and its renderer, tweens, fonts and art, sound, files, HTTP and device queries.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/ArtLibrary.h"
#include "engine/Backend.h"
#include "engine/DocumentsFolder.h"
#include "engine/EventLoop.h"
#include "engine/FontLibrary.h"
#include "engine/FrameLog.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/StopSignals.h"
#include "engine/TextInput.h"
#include "engine/Tweener.h"

namespace px {

/// How the runtime starts.
struct RuntimeOptions {
    bool headless = true;  ///< no window and no audio: the virtual clock and an offscreen picture
    int width = 720;       ///< stage size in device pixels
    int height = 1280;
    std::string dataDir;    ///< documents folder and home of the key-value store
    std::string assetsDir;  ///< shipped files
    /// The wall clock at start, ms since the epoch; headless it moves with the virtual clock,
    /// in a window with the system's.
    std::int64_t clockStartMs = 0;
    std::uint64_t seed = 0;         ///< seeds the random engine, so a run can be repeated
    std::string title = "Pondrix";  ///< the window's title
    std::string frameLog;  ///< where the window's frame times go at the end (none when empty)
    /// When the program started: a window's clock counts the game's time from there, so that
    /// what the game shows at a moment of its time shows that long after the launch. Unset,
    /// the clock starts with the window's first frame.
    std::optional<std::chrono::steady_clock::time_point> startedAt;
};

/// Owns the platform pieces. Members are destroyed in reverse order, so everything drawn
/// (which holds textures) must be gone before the renderer: the game is destroyed before
/// its runtime.
class Runtime {
public:
    /// Makes the backend, renderer, fonts, art, tweens and documents folder for options.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// The options the runtime started with.
    const RuntimeOptions& options() const { return options_; }
    /// Whether there is no window (virtual clock, offscreen picture).
    bool headless() const { return backend_->headless(); }
    /// False when the window or renderer could not be made.
    bool ok() const { return backend_ && backend_->renderer(); }

    /// The game's clock.
    EventLoop& loop() { return loop_; }
    /// The root of the display list.
    Stage& stage() { return stage_; }
    /// The renderer everything is drawn with.
    Renderer& renderer() { return *renderer_; }
    /// The game's fonts.
    FontLibrary& fonts() { return *fonts_; }
    /// The shipped pictures.
    ArtLibrary& art() { return *art_; }
    /// The tweens, advanced once a frame.
    Tweener& tweens() { return *tweens_; }
    /// The player's documents folder.
    DocumentsFolder& documents() { return *documents_; }
    /// Typed text and editing keys, while a piece of the game has started text entry.
    TextInput& textInput() { return *textInput_; }
    /// The random engine every random choice of the game draws from (seeded by --seed).
    std::mt19937_64& random() { return random_; }

    /// One frame of dtMs: input and typed text, due calls and tweens, enterFrame.
    void stepFrame(double dtMs);
    /// Moves the clock on by ms: headless in frames of 1/60 s at once, in a window by drawing
    /// and showing frames in real time; stops early when a stop signal arrives.
    void advance(double ms);
    /// Draws the stage now: where it changed since the last frame, or all of it when full is
    /// true; returns whether anything was drawn.
    bool draw(bool full = false);
    /// Draws and writes a PNG of the stage.
    bool screenshot(const std::string& path);
    /// Runs frames in real time until the window closes, quit() is called or a stop signal
    /// arrives; returns 0, or 128 plus the signal's number after a stop signal.
    int runWindow();
    /// Ends runWindow at the end of the frame.
    void quit() { quit_ = true; }
    /// The signal (SIGINT or SIGTERM) by which the system asked the game to end, or 0. The
    /// game then ends at the end of its frame, as when its window is closed.
    int stopSignal() const { return stopSignals_.received(); }
    /// The record of the window's frames asked for by the options, or nullptr.
    FrameLog* frameLog() { return frameLog_.get(); }

    /// The colour the stage is drawn over.
    Color background = Color::hex(0x1B2A49);

private:
    /// Starts the window's frames: the clock owes the time since the program started.
    void startWindowClock();
    /// One frame in real time in the window: input, clock, drawing and showing.
    void windowFrame();
    RuntimeOptions options_;
    StopSignals stopSignals_;
    EventLoop loop_;
    Stage stage_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<TextInput> textInput_;  // goes before the backend it tells
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<Tweener> tweens_;
    std::unique_ptr<DocumentsFolder> documents_;
    std::mt19937_64 random_;
    std::unique_ptr<FrameLog> frameLog_;
    bool quit_ = false;
    std::uint64_t lastFrameTicks_ = 0;  // when the last window frame began, SDL's ms
    // The game's time the window's clock still owes for the start-up before its first frame,
    // in ms: paid back at most half a frame's length a frame, so delayed calls due during the
    // start-up still come in frames of their own, with idle frames between, rather than all
    // in the first one.
    double owedMs_ = 0;
    bool windowClockStarted_ = false;
};

}  // namespace px
