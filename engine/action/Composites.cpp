#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"

namespace engine {
namespace {

// An action made of others. Any part may call back into the game, and the game may stop this action there and then.
class Composite : public Action {
public:
    using Parts = std::vector<Action*>;

    explicit Composite(const Parts& parts) {
        std::ranges::copy_if(parts, std::back_inserter(parts_), [](const Action* part) { return part != nullptr; });
    }

    void stop() override {
        Action::stop();
        for (const auto& part : parts_) {
            if (part->isRunning()) part->stop();
        }
    }

protected:
    Parts clonedParts() const {
        Parts clones;
        for (const auto& part : parts_) clones.push_back(part->clone());
        return clones;
    }

    // The end is far enough for every part, however their durations rounded when they were summed.
    double elapsedAt(float progress) const {
        return progress == 1 ? std::numeric_limits<double>::infinity() : static_cast<double>(progress) * duration();
    }

    std::vector<RefPtr<Action>> parts_;
};

// Its parts one after another, for a number of rounds.
class Sequence : public Composite {
public:
    Sequence(const Parts& steps, std::size_t rounds) : Composite(steps), rounds_(rounds) {
        for (const auto& step : parts_) roundTime_ += step->duration();
        setDuration(static_cast<float>(roundTime_ * static_cast<double>(rounds)));
    }

    Action* clone() const override { return make<Sequence>(clonedParts(), rounds_); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        stepsDone_ = 0;
        stepStart_ = 0;
    }

    void update(float progress) override { playUntil(elapsedAt(progress), rounds_); }

protected:
    void playUntil(double elapsed, std::size_t rounds) {
        while (isRunning() && stepsDone_ < rounds * parts_.size()) {
            Action& step = *parts_[stepsDone_ % parts_.size()];
            if (!step.isRunning()) step.startWithTarget(target());
            if (step.isRunning()) step.seek(elapsed - stepStart_);
            if (step.isRunning()) return;
            stepStart_ += step.duration();
            ++stepsDone_;
        }
    }

    std::size_t rounds_;
    double roundTime_ = 0;

private:
    std::size_t stepsDone_ = 0;
    double stepStart_ = 0;
};

class Forever final : public Sequence {
public:
    explicit Forever(const Parts& steps) : Sequence(steps, 1) {}

    Action* clone() const override { return make<Forever>(clonedParts()); }

    // An action that takes no time is run once a frame.
    void seek(double elapsed) override {
        playUntil(elapsed, roundTime_ > 0 ? std::numeric_limits<std::size_t>::max() : ++frames_);
    }

    void startWithTarget(Node* target) override {
        Sequence::startWithTarget(target);
        frames_ = 0;
    }

private:
    std::size_t frames_ = 0;
};

// Its parts side by side, on a clock that an easing may bend.
class Spawn final : public Composite {
public:
    Spawn(const Parts& strands, Easing curve) : Composite(strands), curve_(std::move(curve)) {
        for (const auto& strand : parts_) setDuration(std::max(duration(), strand->duration()));
    }

    Action* clone() const override { return make<Spawn>(clonedParts(), curve_); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        for (const auto& strand : parts_) strand->startWithTarget(target);
    }

    void update(float progress) override {
        for (const auto& strand : parts_) {
            if (!strand->isRunning()) continue;
            if (curve_ && progress < 1) {
                // A curve may pass the end and come back, so the strand is not to stop there.
                strand->update(curve_(progress));
            } else {
                strand->seek(elapsedAt(progress));
            }
        }
    }

private:
    Easing curve_;
};

}  // namespace

Action* ease(Easing curve, Action* action) { return make<Spawn>(Composite::Parts{action}, std::move(curve)); }

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(steps, 1); }

Action* spawn(const std::vector<Action*>& strands) { return make<Spawn>(strands, nullptr); }

Action* repeat(Action* action, unsigned times) { return make<Sequence>(Composite::Parts{action}, times); }

Action* repeatForever(Action* action) { return make<Forever>(Composite::Parts{action}); }

}  // namespace engine
