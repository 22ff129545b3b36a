#pragma once
// The curve of an inertia glide: where a thrown number is at each moment after its release.
//
// The model. A glide keeps the release velocity v at its start and comes to rest with a
// quintic ease-out. The resistance is a constant deceleration, so |v| / resistance is the time
// a body needs to stop under it; that time, clamped to [minDuration, maxDuration], is the
// glide's duration D. A quintic ease-out over D that starts at speed v covers v * D / 5 (the
// curve's slope at its start is 5), which gives the natural end.
//
// When the natural end lies inside [min, max] that is the whole glide. Otherwise the end is
// the nearest bound, and:
// - if the glide would run out through that bound (it starts inside the range, on the bound or
//   beyond the opposite bound) and an overshoot is allowed, it follows its free curve up to the
//   bound, passes it at the speed it has there, and brakes and comes back to rest on the bound
//   over a settle time of |speed| / resistance, at most overshootTolerance (and long enough
//   for the whole glide to last minDuration). The way out is u(1-u)^4 shaped: it peaks at a
//   fifth of the settle time, about 0.08 * speed * settle time past the bound;
// - if it starts beyond that bound already (a list pulled past its end), it keeps its release
//   velocity at the start and eases back onto the bound over D without ever crossing it;
// - with no overshoot allowed it simply eases out from the start to the bound over D.
// Every path starts at the start value, ends exactly on the end value, and turns back at
// most once.

#include "engine/Tweener.h"

namespace px {

/// One planned glide: its duration, its end and its value at any time.
class GlidePath {
public:
    /// Plans a glide from start with the figures of options (only the numbers are read).
    /// Non-finite figures count as 0, a reversed range is put in order.
    GlidePath(double start, const GlideOptions& options);

    /// Seconds from the release to rest.
    double duration() const { return settleStart_ + settle_; }
    /// Where the glide comes to rest, inside [min, max].
    double end() const { return end_; }
    /// Where the glide would have come to rest without the range.
    double naturalEnd() const { return natural_; }
    /// The value sec seconds after the release (the end value from duration() on).
    double valueAt(double sec) const;

private:
    enum class Shape { Free, Overshoot, Return, Plain };
    Shape shape_ = Shape::Free;
    double start_ = 0;
    double velocity_ = 0;
    double natural_ = 0;
    double end_ = 0;
    double freeDuration_ = 0;  ///< D: the duration of the free curve
    double settleStart_ = 0;   ///< when the path reaches its end (the bound) or D
    double settleSpeed_ = 0;   ///< the speed at which an overshoot passes the bound
    double settle_ = 0;        ///< seconds of the overshoot
};

}  // namespace px
