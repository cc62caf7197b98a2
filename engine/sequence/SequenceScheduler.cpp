#include "engine/sequence/SequenceScheduler.h"

namespace engine {
namespace {
SequenceScheduler* current = nullptr;
}

SequenceScheduler::SequenceScheduler() {
    previous_ = current;
    current = this;
}
SequenceScheduler::~SequenceScheduler() {
    if (current == this) current = previous_;
}
SequenceScheduler& SequenceScheduler::Current() {
    if (current) return *current;
    static SequenceScheduler resting;
    return resting;
}
void SequenceScheduler::RunSequencePhase() {}
void SequenceScheduler::RunDelayedCalls() {}
void SequenceScheduler::RunEndOfFrame() {}

}  // namespace engine
