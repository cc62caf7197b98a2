#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/log/Log.h"
#include "engine/runtime/LegacyPaths.h"

namespace engine {

namespace {

// Track times are sums of float frame deltas, so 48 frames of 1/60 s may land a hair under 0.8;
// a time counts as reached within a microsecond, as the timed waits do.
constexpr double kReachSlack = 1e-6;

bool Reached(double at, double now) { return now + kReachSlack >= at; }

// Every state's entries, made on demand and never given back to the heap: the pool stays at the
// most entries ever in use at once. The engine runs on one thread.
class EntryPool {
public:
    TrackEntry* Take() {
        if (free_.empty()) {
            all_.push_back(std::make_unique<TrackEntry>());
            // Room for every entry to come back at once, so giving back never allocates.
            free_.reserve(all_.capacity());
            return all_.back().get();
        }
        TrackEntry* e = free_.back();
        free_.pop_back();
        return e;
    }
    // `e` is reset already.
    void Give(TrackEntry* e) { free_.push_back(e); }

private:
    std::vector<std::unique_ptr<TrackEntry>> all_;
    std::vector<TrackEntry*> free_;
};

// Never destroyed, so a state torn down late in the process's exit still has a pool to give to.
EntryPool& Entries() {
    static EntryPool* pool = new EntryPool;
    return *pool;
}

// A state's callbacks in one drain, and its entries ended in one, rarely exceed these.
constexpr std::size_t kPendingRoom = 8;
constexpr std::size_t kEndedRoom = 4;
// An attack queues its way back to rest behind the swing: room for that on every track.
constexpr std::size_t kQueueRoom = 2;

}  // namespace

void TrackEntry::Reset() {
    start.RemoveAllListeners();
    end.RemoveAllListeners();
    complete.RemoveAllListeners();
    event.RemoveAllListeners();
    animationName_.clear();
    animation_ = nullptr;
    trackTime_ = 0.0;
    delay_ = 0.0f;
    mixDuration_ = 0.0f;
    trackIndex_ = 0;
    loop_ = false;
    isEmpty_ = false;
    isMissing_ = false;
    updated_ = false;
    ended_ = false;
    quietKnown_ = false;
    quietBelow_ = 0.0;
    timeScale = 1.0f;
}

AnimationState::AnimationState(const SkeletonData* data) : data_(data) {
    // Made with the skeleton, so its first plays in a busy frame do not grow them.
    pending_.reserve(kPendingRoom);
    ended_.reserve(kEndedRoom);
    for (Track& t : tracks_) t.queue.reserve(kQueueRoom);
}

AnimationState::~AnimationState() {
    // Every entry this state holds is on a track, queued or ended; each goes back to the pool.
    auto giveBack = [](TrackEntry* e) {
        e->Reset();
        Entries().Give(e);
    };
    for (Track& t : tracks_) {
        if (t.current) giveBack(t.current);
        for (TrackEntry* q : t.queue) giveBack(q);
    }
    for (TrackEntry* e : ended_) giveBack(e);
}

void AnimationState::SetData(const SkeletonData* data) {
    if (data == data_) return;
    ClearTracks();
    data_ = data;
}

AnimationState::Track* AnimationState::TrackAt(int track, const char* call) {
    if (track >= 0 && track < kTrackCount) return &tracks_[static_cast<std::size_t>(track)];
    LogErrorOnce(fmt::format("anim-track:{}:{}", logName_, track), "{}: {} on track {}; only tracks 0-{} exist",
                 logName_.empty() ? "skeleton" : logName_, call, track, kTrackCount - 1);
    return nullptr;
}

TrackEntry& AnimationState::NewEntry(int track, std::string_view name, bool loop, bool empty) {
    TrackEntry* e = Entries().Take();
    e->Reset();
    e->trackIndex_ = track;
    e->loop_ = loop;
    e->isEmpty_ = empty;
    if (!empty) {
        e->animationName_.assign(name);
        e->animation_ = data_ ? data_->FindAnimation(name) : nullptr;
        if (!e->animation_) {
            e->isMissing_ = true;
            const std::string& skeleton = data_ ? data_->name : std::string("(no data)");
            LogErrorOnce(fmt::format("anim-missing:{}:{}", skeleton, name),
                         "{}: skeleton \"{}\" has no animation \"{}\"; it plays as an empty entry of length 0",
                         logName_.empty() ? "skeleton" : logName_, skeleton, name);
        }
    }
    return *e;
}

TrackEntry& AnimationState::Detached(int track, std::string_view name, bool empty) {
    // Never placed on a track and never called back; handed out so no caller gets a null.
    TrackEntry& e = NewEntry(track, name, false, empty);
    e.ended_ = true;
    ended_.push_back(&e);
    return e;
}

void AnimationState::Queue(TrackEntry& e, Kind kind, const SkeletonEventData* ev) {
    if (static_cast<int>(pending_.size()) > kDrainLimit) {
        cutOff_ = true;
        return;
    }
    pending_.push_back(Pending{&e, kind, ev});
}

void AnimationState::Begin(Track& t, TrackEntry& e) {
    SetCurrent(t, &e);
    t.wait = 0.0;
    Queue(e, Kind::Start);
}

void AnimationState::EndEntry(TrackEntry& e) {
    if (e.ended_) return;
    e.ended_ = true;
    Queue(e, Kind::End);
    ended_.push_back(&e);
}

void AnimationState::DropQueue(Track& t) {
    for (TrackEntry* q : t.queue) EndEntry(*q);
    t.queue.clear();
    t.wait = 0.0;
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    Track* t = TrackAt(track, "SetAnimation");
    if (!t) return Detached(track, name, false);
    DropQueue(*t);
    if (t->current) EndEntry(*t->current);
    TrackEntry& e = NewEntry(track, name, loop, false);
    Begin(*t, e);
    Drain();
    return e;
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    Track* t = TrackAt(track, "AddAnimation");
    if (!t) return Detached(track, name, false);
    TrackEntry& e = NewEntry(track, name, loop, false);
    e.delay_ = std::max(0.0f, delay);
    t->queue.push_back(&e);
    return e;
}

TrackEntry& AnimationState::SetEmptyAnimation(int track, float mix) {
    Track* t = TrackAt(track, "SetEmptyAnimation");
    if (!t) return Detached(track, "", true);
    DropQueue(*t);
    if (t->current) EndEntry(*t->current);
    TrackEntry& e = NewEntry(track, "", false, true);
    e.mixDuration_ = std::max(0.0f, mix);
    Begin(*t, e);
    Drain();
    return e;
}

TrackEntry& AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
    Track* t = TrackAt(track, "AddEmptyAnimation");
    if (!t) return Detached(track, "", true);
    TrackEntry& e = NewEntry(track, "", false, true);
    e.mixDuration_ = std::max(0.0f, mix);
    e.delay_ = std::max(0.0f, delay);
    t->queue.push_back(&e);
    return e;
}

void AnimationState::SetCurrent(Track& t, TrackEntry* e) {
    t.current = e;
    TrackName& name = names_[static_cast<std::size_t>(&t - tracks_.data())];
    name.length = 0xff;
    if (!e || e->isEmpty_) return;
    const std::string& n = e->animationName_;
    if (n.size() > kShortName) return;
    n.copy(name.text, n.size());
    name.length = static_cast<uint8_t>(n.size());
}

bool AnimationState::IsPlaying(int track, std::string_view name) const {
    if (track < 0 || track >= kTrackCount) return false;
    const TrackName& copy = names_[static_cast<std::size_t>(track)];
    if (copy.length != 0xff) return std::string_view(copy.text, copy.length) == name;
    // No copy: a free track, an empty entry or a long name.
    const TrackEntry* e = tracks_[static_cast<std::size_t>(track)].current;
    return e && !e->isEmpty_ && e->animationName_ == name;
}

void AnimationState::ClearTrack(int track) {
    Track* t = TrackAt(track, "ClearTrack");
    if (!t) return;
    if (t->current) EndEntry(*t->current);
    SetCurrent(*t, nullptr);
    DropQueue(*t);
    Drain();
}

void AnimationState::ClearTracks() {
    // Gathered for every track first, so the ends come out in track order in one drain.
    const bool outer = !draining_;
    draining_ = true;
    for (int i = 0; i < kTrackCount; ++i) {
        Track& t = tracks_[static_cast<std::size_t>(i)];
        if (t.current) EndEntry(*t.current);
        SetCurrent(t, nullptr);
        DropQueue(t);
    }
    if (outer) {
        draining_ = false;
        Drain();
    }
}

void AnimationState::Update(float dt) {
    const double delta = std::max(0.0, static_cast<double>(dt) * static_cast<double>(timeScale));
    const bool outer = !draining_;
    draining_ = true;
    for (Track& t : tracks_) AdvanceTrack(t, delta);
    if (outer) {
        draining_ = false;
        Drain();
    }
}

void AnimationState::AdvanceTrack(Track& t, double delta) {
    double remaining = delta;  // state time still to spend on this track
    if (!t.current) {
        if (t.queue.empty()) return;
        TrackEntry* head = t.queue.front();
        t.wait += remaining;
        if (!Reached(head->delay_, t.wait)) return;
        remaining = std::max(0.0, t.wait - head->delay_);
        t.queue.erase(t.queue.begin());
        Begin(t, *head);
    }
    // Each pass is one entry's share of this update; hand-overs with no delay can chain, so the
    // passes are bounded like the drain.
    for (int pass = 0; t.current && pass <= kDrainLimit; ++pass) {
        TrackEntry& e = *t.current;
        const double scale = std::max(0.0, static_cast<double>(e.timeScale));
        const double prev = e.trackTime_;
        double now = prev + remaining * scale;
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front();
        const bool handOver = next && Reached(next->delay_, now);
        if (handOver) now = std::max(prev, static_cast<double>(next->delay_));
        CollectSpan(e, prev, now);
        e.trackTime_ = now;
        e.updated_ = true;
        if (handOver) {
            const double used = scale > 0.0 ? (now - prev) / scale : 0.0;
            remaining = std::max(0.0, remaining - used);
            t.queue.erase(t.queue.begin());
            EndEntry(e);
            Begin(t, *next);
            continue;
        }
        if (e.isEmpty_ && Reached(e.mixDuration_, e.trackTime_)) {
            // Whatever is queued behind the empty entry keeps counting its delay from the empty
            // entry's start, now on the free track.
            SetCurrent(t, nullptr);
            t.wait = e.trackTime_;
            EndEntry(e);
        }
        return;
    }
}

void AnimationState::CollectSpan(TrackEntry& e, double prev, double now) {
    if (e.isEmpty_) return;
    // Most updates pass no mark: the earliest one not passed at prev is not reached by now either.
    if (e.updated_ && e.quietKnown_ && !Reached(e.quietBelow_, now) && !legacyFramePaths) return;
    CollectMarks(e, prev, now);
    e.quietKnown_ = QuietBelow(e, now, e.quietBelow_);
}

bool AnimationState::QuietBelow(const TrackEntry& e, double now, double& out) {
    // The marks are computed exactly as CollectMarks computes them, over every loop a later span
    // starting at `now` looks at, so "none of them reached" there means "nothing collected".
    double m = std::numeric_limits<double>::infinity();
    auto consider = [&](double at) {
        if (!Reached(at, now) && at < m) m = at;
    };
    if (e.isMissing_ || !e.animation_) {
        out = m;  // completes on its first update only
        return true;
    }
    const SkeletonAnimationData& a = *e.animation_;
    const double d = a.duration;
    if (!e.loop_ || d <= 0.0) {
        // A looping entry with no length collects on every update.
        if (e.loop_) return false;
        for (const SkeletonEventData& ev : a.events) {
            if (ev.time > a.duration) break;
            consider(ev.time);
        }
        consider(d);
        out = m;
        return true;
    }
    const double fromLoop = std::max(0.0, std::floor(now / d) - 1.0);
    const double lastLoop = std::floor((now + kReachSlack) / d);
    if (lastLoop - fromLoop > 4.0) return false;
    for (double k = fromLoop; k <= lastLoop + 1.0; k += 1.0) {
        const double base = k * d;
        for (const SkeletonEventData& ev : a.events) {
            if (ev.time > a.duration) break;
            // Later loops are bounded by their start below, which an event before it would break.
            if (ev.time < 0.0f) return false;
            consider(base + ev.time);
        }
        consider(base + d);
    }
    // Every mark of the loops after these lies at or after the start of the next one.
    m = std::min(m, (lastLoop + 2.0) * d);
    out = m;
    return true;
}

void AnimationState::CollectMarks(TrackEntry& e, double prev, double now) {
    const bool first = !e.updated_;
    auto crossed = [&](double at) { return (first || !Reached(at, prev)) && Reached(at, now); };
    if (e.isMissing_ || !e.animation_) {
        if (first) Queue(e, Kind::Complete);
        return;
    }
    const SkeletonAnimationData& a = *e.animation_;
    const double d = a.duration;
    if (!e.loop_ || d <= 0.0) {
        // A looping entry with no length would complete without end; it completes once an update.
        const bool looping = e.loop_;
        for (const SkeletonEventData& ev : a.events) {
            if (ev.time > a.duration) break;
            if (crossed(ev.time) || (looping && !first && ev.time <= 0.0f)) Queue(e, Kind::Event, &ev);
        }
        if (crossed(d) || (looping && !first)) Queue(e, Kind::Complete);
        return;
    }
    const double firstLoop = first ? 0.0 : std::max(0.0, std::floor(prev / d) - 1.0);
    const double lastLoop = std::floor((now + kReachSlack) / d);
    for (double k = firstLoop; k <= lastLoop && !cutOff_; k += 1.0) {
        const double base = k * d;
        for (const SkeletonEventData& ev : a.events) {
            if (ev.time > a.duration) break;
            if (crossed(base + ev.time)) Queue(e, Kind::Event, &ev);
        }
        if (crossed(base + d)) Queue(e, Kind::Complete);
    }
}

void AnimationState::Dispatch(const Pending& p) {
    TrackEntry& e = *p.entry;
    switch (p.kind) {
        case Kind::Start:
            e.start.Invoke(e);
            start.Invoke(e);
            break;
        case Kind::End:
            e.end.Invoke(e);
            end.Invoke(e);
            break;
        case Kind::Complete:
            e.complete.Invoke(e);
            complete.Invoke(e);
            break;
        case Kind::Event:
            e.event.Invoke(e, *p.ev);
            event.Invoke(e, *p.ev);
            break;
    }
}

void AnimationState::Drain() {
    if (draining_) return;
    // Most updates of most skeletons call nothing back.
    if (pending_.empty() && ended_.empty() && !legacyFramePaths) return;
    draining_ = true;
    int count = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (++count > kDrainLimit) {
            cutOff_ = true;
            break;
        }
        const Pending p = pending_[i];
        try {
            Dispatch(p);
        } catch (const std::exception& ex) {
            LogError("{}: an animation callback threw: {}", logName_.empty() ? "skeleton" : logName_, ex.what());
        } catch (...) {
            LogError("{}: an animation callback threw", logName_.empty() ? "skeleton" : logName_);
        }
    }
    if (cutOff_) {
        LogError("{}: more than {} animation callbacks in one drain; the rest were dropped",
                 logName_.empty() ? "skeleton" : logName_, kDrainLimit);
        cutOff_ = false;
    }
    pending_.clear();
    draining_ = false;
    for (TrackEntry* e : ended_) {
        e->Reset();
        Entries().Give(e);
    }
    ended_.clear();
}

}  // namespace engine
