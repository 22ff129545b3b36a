#pragma once
// The display's pace: the headless clock and the window both step in frames of 1/60 s.

namespace px {

/// Frames drawn a second.
inline constexpr int kFramesPerSecond = 60;
/// The length of one frame in seconds.
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
/// The length of one frame in milliseconds (the runtime's clock counts milliseconds).
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

}  // namespace px
