#include "engine/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/DisplayObject.h"
#include "engine/GlidePath.h"

namespace px {

namespace {

// Frame times are sums of frame durations; this much slack keeps a tween of 0.5 s from
// finishing one frame late because the sum came to 499.9999999 ms.
constexpr double kSlackMs = 1e-6;

// One tweenable property: where it sits in TweenProps and how to read and write it.
struct Channel {
    std::optional<double> TweenProps::*prop;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// In the order they are applied: width and height after the scales they change.
const Channel kChannels[] = {
    {&TweenProps::x, [](const DisplayObject& o) { return o.x; },
     [](DisplayObject& o, double v) { o.x = v; }},
    {&TweenProps::y, [](const DisplayObject& o) { return o.y; },
     [](DisplayObject& o, double v) { o.y = v; }},
    {&TweenProps::alpha, [](const DisplayObject& o) { return o.alpha; },
     [](DisplayObject& o, double v) { o.alpha = v; }},
    {&TweenProps::scaleX, [](const DisplayObject& o) { return o.scaleX; },
     [](DisplayObject& o, double v) { o.scaleX = v; }},
    {&TweenProps::scaleY, [](const DisplayObject& o) { return o.scaleY; },
     [](DisplayObject& o, double v) { o.scaleY = v; }},
    {&TweenProps::width, [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }},
    {&TweenProps::height, [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }},
};

// Seconds from a caller to milliseconds on the clock; negative or NaN count as 0.
double toMs(double sec) {
    return std::max(0.0, sec * 1000.0);
}

bool sameObject(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

struct Tweener::Job {
    enum class Kind { Props, Number, Call, Glide };
    TweenId id = 0;
    Kind kind = Kind::Call;
    double createdMs = 0;
    double delayMs = 0;
    double durationMs = 0;
    Ease curve = Ease::EaseOutExpo;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool started = false;
    bool finished = false;  ///< completed or killed; dropped at the next sweep

    // Property tweens.
    bool hasTarget = false;
    std::weak_ptr<void> life;
    DisplayObject* target = nullptr;  ///< used only while life has not expired
    TweenProps startValues, endValues;

    // Number tweens and glides.
    double fromValue = 0, toValue = 0;
    std::function<void(double)> onValue;
    std::optional<GlidePath> path;
};

Tweener::Tweener(EventLoop& loop) : loop_(loop) {
    frameListener_ = loop_.onFrame().connect([this](double dt) { step(dt); });
}

Tweener::~Tweener() {
    loop_.onFrame().disconnect(frameListener_);
}

TweenId Tweener::add(std::unique_ptr<Job> job) {
    job->id = ++lastId_;
    job->createdMs = loop_.now();
    TweenId id = job->id;
    jobs_.push_back(std::move(job));
    return id;
}

TweenId Tweener::to(DisplayObject& obj, double durationSec, TweenProps props,
                    TweenOptions options) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Props;
    job->hasTarget = true;
    job->life = obj.lifetime();
    job->target = &obj;
    job->endValues = props;
    job->durationMs = toMs(durationSec);
    job->delayMs = toMs(options.delay);
    job->curve = options.ease;
    job->onUpdate = std::move(options.onUpdate);
    job->onComplete = std::move(options.onComplete);
    return add(std::move(job));
}

TweenId Tweener::from(DisplayObject& obj, double durationSec, TweenProps props,
                      TweenOptions options) {
    TweenProps current;
    for (const Channel& c : kChannels) {
        if (!(props.*c.prop)) continue;
        current.*c.prop = c.get(obj);
        c.set(obj, *(props.*c.prop));
    }
    return to(obj, durationSec, current, std::move(options));
}

TweenId Tweener::number(double fromValue, double toValue, double durationSec,
                        std::function<void(double)> onValue, TweenOptions options) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Number;
    job->fromValue = fromValue;
    job->toValue = toValue;
    job->onValue = std::move(onValue);
    job->durationMs = toMs(durationSec);
    job->delayMs = toMs(options.delay);
    job->curve = options.ease;
    job->onUpdate = std::move(options.onUpdate);
    job->onComplete = std::move(options.onComplete);
    return add(std::move(job));
}

TweenId Tweener::delayedCall(double delaySec, std::function<void()> fn) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Call;
    job->delayMs = toMs(delaySec);
    job->onComplete = std::move(fn);
    return add(std::move(job));
}

TweenId Tweener::glide(double start, GlideOptions options) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Glide;
    job->path.emplace(start, options);
    job->durationMs = job->path->duration() * 1000.0;
    job->toValue = job->path->end();
    job->onValue = std::move(options.onValue);
    job->onComplete = std::move(options.onComplete);
    return add(std::move(job));
}

void Tweener::kill(TweenId id) {
    for (auto& job : jobs_) {
        if (job->id == id) job->finished = true;
    }
    sweep();
}

void Tweener::killTweensOf(const DisplayObject& obj) {
    std::weak_ptr<void> life = obj.lifetime();
    for (auto& job : jobs_) {
        if (job->hasTarget && sameObject(job->life, life)) job->finished = true;
    }
    sweep();
}

bool Tweener::active(TweenId id) const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [id](const auto& job) { return job->id == id && !job->finished; });
}

bool Tweener::isTweening(const DisplayObject& obj) const {
    std::weak_ptr<void> life = obj.lifetime();
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const auto& job) {
        return !job->finished && job->hasTarget && sameObject(job->life, life);
    });
}

void Tweener::sweep() {
    if (stepping_ > 0) return;
    std::erase_if(jobs_, [](const auto& job) { return job->finished; });
}

void Tweener::step(double) {
    // Progress is read from the loop's clock rather than summed from frame durations, so a
    // tween ends on its time at any frame rate and a tween made inside a delayed call counts
    // from that call's moment.
    // Jobs are only marked while the step runs and erased after it, so these pointers stay
    // valid whatever the callbacks do; jobs added meanwhile wait for the next frame.
    std::vector<Job*> snapshot;
    snapshot.reserve(jobs_.size());
    for (auto& job : jobs_) snapshot.push_back(job.get());
    ++stepping_;
    for (Job* job : snapshot) {
        if (!job->finished) advance(*job, loop_.now());
    }
    --stepping_;
    sweep();
}

void Tweener::advance(Job& job, double nowMs) {
    if (job.hasTarget && job.life.expired()) {
        job.finished = true;
        return;
    }
    double elapsed = nowMs - job.createdMs - job.delayMs;
    if (elapsed + kSlackMs < 0) return;
    bool last = elapsed + kSlackMs >= job.durationMs;
    double t = last ? 1 : elapsed / job.durationMs;

    switch (job.kind) {
        case Job::Kind::Props: {
            DisplayObject& obj = *job.target;
            if (!job.started) {
                for (const Channel& c : kChannels) {
                    if (job.endValues.*c.prop) job.startValues.*c.prop = c.get(obj);
                }
            }
            double e = ease(job.curve, t);
            for (const Channel& c : kChannels) {
                const auto& goal = job.endValues.*c.prop;
                if (!goal) continue;
                double from = *(job.startValues.*c.prop);
                c.set(obj, last ? *goal : from + (*goal - from) * e);
            }
            break;
        }
        case Job::Kind::Number: {
            double e = ease(job.curve, t);
            double v = last ? job.toValue : job.fromValue + (job.toValue - job.fromValue) * e;
            if (job.onValue) job.onValue(v);
            break;
        }
        case Job::Kind::Glide: {
            double v = last ? job.toValue : job.path->valueAt(elapsed / 1000.0);
            if (job.onValue) job.onValue(v);
            break;
        }
        case Job::Kind::Call:
            break;
    }
    job.started = true;
    if (job.finished) return;  // killed from onValue
    if (job.onUpdate) job.onUpdate();
    if (job.finished || !last) return;
    job.finished = true;
    // Moved out so that the job holds nothing the callback might be tearing down.
    auto done = std::move(job.onComplete);
    job.onComplete = nullptr;
    if (done) done();
}

}  // namespace px
