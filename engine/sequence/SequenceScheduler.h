#pragma once
// Runs timed sequences and delayed calls at their frame phases.
namespace engine {

class Behaviour;

class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    static SequenceScheduler& Current();

    void RunSequencePhase();
    void RunDelayedCalls();
    void RunEndOfFrame();

private:
    SequenceScheduler* previous_ = nullptr;
};

}  // namespace engine
