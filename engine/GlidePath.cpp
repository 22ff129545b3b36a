#include "engine/GlidePath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Easing.h"

namespace px {

namespace {

// The slope of the quintic ease-out at its start.
constexpr double kQuintSlope = 5;

double finiteOr(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

// A bump that leaves 0 with slope 1 and comes back to rest at 0 at u = 1.
double bump(double u) {
    double r = 1 - u;
    return u * r * r * r * r;
}

}  // namespace

GlidePath::GlidePath(double start, const GlideOptions& o) {
    double lo = o.min, hi = o.max;
    if (std::isnan(lo)) lo = finiteOr(hi, 0);
    if (std::isnan(hi)) hi = lo;
    if (lo > hi) std::swap(lo, hi);
    start_ = std::isfinite(start) ? start : std::clamp(0.0, lo, hi);
    velocity_ = finiteOr(o.velocity, 0);
    double resistance = std::max(0.0, finiteOr(o.resistance, 0));
    double minD = std::max(0.0, finiteOr(o.minDuration, 0));
    double maxD = std::max(minD, finiteOr(o.maxDuration, minD));
    double tolerance = std::max(0.0, finiteOr(o.overshootTolerance, 0));

    // Without resistance nothing slows the glide: it takes the longest time allowed.
    freeDuration_ =
        resistance > 0 ? std::clamp(std::abs(velocity_) / resistance, minD, maxD) : maxD;
    natural_ = start_ + velocity_ * freeDuration_ / kQuintSlope;
    end_ = std::clamp(natural_, lo, hi);
    settleStart_ = freeDuration_;

    if (natural_ == end_) {
        shape_ = Shape::Free;
        return;
    }
    // The free curve reaches the bound when the start is on the other side of it from the
    // natural end, or on it.
    bool crosses = (end_ - start_) * (natural_ - end_) >= 0;
    if (crosses && tolerance > 0) {
        shape_ = Shape::Overshoot;
        // Solve 1 - (1 - u)^5 = r for the moment the free curve meets the bound.
        double r = (end_ - start_) / (natural_ - start_);
        double rest = std::pow(1 - r, 1.0 / kQuintSlope);
        settleStart_ = freeDuration_ * (1 - rest);
        settleSpeed_ = velocity_ * rest * rest * rest * rest;
        double brake = resistance > 0 ? std::abs(settleSpeed_) / resistance : tolerance;
        settle_ = std::min(tolerance, std::max(brake, minD - settleStart_));
    } else if (crosses) {
        shape_ = Shape::Plain;
    } else {
        shape_ = Shape::Return;
    }
}

double GlidePath::valueAt(double sec) const {
    if (!(sec > 0)) return start_;
    if (sec >= duration()) return end_;
    switch (shape_) {
        case Shape::Free:
        case Shape::Plain:
            return start_ + (end_ - start_) * ease(Ease::EaseOutQuint, sec / freeDuration_);
        case Shape::Overshoot:
            if (sec < settleStart_) {
                return start_ + (natural_ - start_) * ease(Ease::EaseOutQuint, sec / freeDuration_);
            }
            return end_ + settleSpeed_ * settle_ * bump((sec - settleStart_) / settle_);
        case Shape::Return: {
            // The quintic ease-out to the bound plus a bump that makes up the difference between
            // its starting speed and the release velocity, so the speed does not jump.
            double u = sec / freeDuration_;
            double span = end_ - start_;
            return start_ + span * ease(Ease::EaseOutQuint, u) +
                   (velocity_ * freeDuration_ - kQuintSlope * span) * bump(u);
        }
    }
    return end_;
}

}  // namespace px
