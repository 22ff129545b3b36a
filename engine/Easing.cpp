#include "engine/Easing.h"

#include <cmath>

namespace px {

namespace {

// The usual overshoot of the back curves: about 10% past the end.
constexpr double kBack = 1.70158;

}  // namespace

double ease(Ease curve, double t) {
    // Written so that NaN lands on 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::EaseOutExpo:
            return 1 - std::pow(2.0, -10 * t);
        case Ease::EaseOutBack: {
            double u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::EaseInBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::EaseInOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::EaseOutQuint: {
            double u = 1 - t;
            return 1 - u * u * u * u * u;
        }
    }
    return t;
}

}  // namespace px
