#pragma once
// The design area every screen is laid out in: 480 x 768 units, scaled to fit the device, so a
// taller or wider screen shows more units along its longer side.

namespace pondrix {

/// Width of the design area in design units.
inline constexpr double kDesignWidth = 480;
/// Height of the design area in design units.
inline constexpr double kDesignHeight = 768;

}  // namespace pondrix
