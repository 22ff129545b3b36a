#pragma once
// The easing curves of the tweens: progress t in [0, 1] to eased progress.

namespace px {

/// Named easing curves. EaseOutExpo is the default of every tween.
enum class Ease { Linear, EaseOutExpo, EaseOutBack, EaseInBack, EaseInOutQuad, EaseOutQuint };

/// The eased value of t (clamped to [0, 1]); 0 gives 0 and 1 gives 1 for every curve.
double ease(Ease curve, double t);

}  // namespace px
