#pragma once
// The tracks of a skeleton and the entries playing and queued on them. Track time, events and
// completes follow the crossing rule: an event at t fires once each time track time passes it
// (previous < t <= now, and t = 0 on an entry's first update); a looping entry fires its events on
// every loop, each before that loop's complete.
//
// Update() advances every track and then drains the collected callbacks track by track, in track
// order; within a track: events, complete, then the end/start of a hand-over. Callbacks may set,
// add or clear animations; the change takes effect at once and its own start/end join the same
// drain. Calls made outside a drain dispatch their start/end before they return.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/Signal.h"

namespace engine {

class AnimationState {
public:
    static constexpr int kTrackCount = 3;
    // A drain longer than this is cut off: a callback that re-sets its own animation forever
    // must not hang the frame.
    static constexpr int kDrainLimit = 1000;

    // `data` may be null (a skeleton whose data is missing): every animation then plays as missing.
    explicit AnimationState(const SkeletonData* data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData* data() const { return data_; }
    // Clears every track first (with their `end`s), since the entries name the old data's animations.
    void SetData(const SkeletonData* data);

    // Replaces the track's current entry (which gets `end`, no `complete`) and drops its queue.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last entry; it takes over once that entry's track time reaches
    // `delay`. On a free track it starts after `delay` seconds of state time.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay);
    // An empty entry frees the track once its own track time reaches `mix`.
    TrackEntry& SetEmptyAnimation(int track, float mix);
    TrackEntry& AddEmptyAnimation(int track, float mix, float delay);
    // Null when the track is free.
    TrackEntry* GetCurrent(int track) const {
        return track >= 0 && track < kTrackCount ? tracks_[static_cast<std::size_t>(track)].current : nullptr;
    }
    // Whether the track's current entry is a (non-empty) play of `name`. Reads the track's own
    // copy of a short name, so a check made every frame stays off the entry's memory.
    bool IsPlaying(int track, std::string_view name) const;
    // `end` for the current and every queued entry.
    void ClearTrack(int track);
    void ClearTracks();

    // dt is already chosen by the owner's update mode; it is scaled here by timeScale.
    void Update(float dt);
    // Asks the memory system for what Update reads: the tracks, then (once they are in) the
    // entries they play. A walk over many states calls these a few states ahead.
    void PrefetchTracks() const {
        const char* from = reinterpret_cast<const char*>(&timeScale);
        const char* to = reinterpret_cast<const char*>(&ended_ + 1);
        for (const char* p = from; p < to; p += 64) __builtin_prefetch(p);
        __builtin_prefetch(to - 1);
    }
    void PrefetchEntries() const {
        for (const Track& t : tracks_) {
            if (t.current) __builtin_prefetch(t.current);
        }
    }

    // A scale of 0 freezes every track.
    float timeScale = 1.0f;

    // Names the owner in log messages ("Enemy/Body").
    void SetLogName(std::string name) { logName_ = std::move(name); }

private:
    enum class Kind { Start, End, Complete, Event };
    struct Pending {
        TrackEntry* entry;
        Kind kind;
        const SkeletonEventData* ev;
    };
    struct Track {
        TrackEntry* current = nullptr;
        std::vector<TrackEntry*> queue;
        // State time a free track has waited for the head of its queue.
        double wait = 0.0;
    };
    // A copy of the current entry's name when it is a non-empty play and the name is short
    // (length 0xff otherwise), kept apart from the tracks, which every update reads.
    static constexpr std::size_t kShortName = 23;
    struct TrackName {
        uint8_t length = 0xff;
        char text[kShortName] = {};
    };

    Track* TrackAt(int track, const char* call);
    TrackEntry& NewEntry(int track, std::string_view name, bool loop, bool empty);
    TrackEntry& Detached(int track, std::string_view name, bool empty);
    void Begin(Track& t, TrackEntry& e);
    // Every change of a track's current entry goes through here, so its copied name stays true.
    void SetCurrent(Track& t, TrackEntry* e);
    void EndEntry(TrackEntry& e);
    void DropQueue(Track& t);
    void AdvanceTrack(Track& t, double delta);
    void CollectSpan(TrackEntry& e, double prev, double now);
    // What CollectSpan does when it cannot skip: queues the marks passed in (prev, now].
    void CollectMarks(TrackEntry& e, double prev, double now);
    // The earliest mark not reached at `now` that a later span may pass; false where there is none
    // to wait for (every update collects).
    static bool QuietBelow(const TrackEntry& e, double now, double& out);
    void Queue(TrackEntry& e, Kind kind, const SkeletonEventData* ev = nullptr);
    void Dispatch(const Pending& p);
    void Drain();

    // What every update reads comes first (from timeScale to ended_), ahead of the names and the
    // signals, so it fills as few lines as it can.
    const SkeletonData* data_ = nullptr;
    bool draining_ = false;
    bool cutOff_ = false;
    std::array<Track, kTrackCount> tracks_;
    std::vector<Pending> pending_;
    // Entries come from one pool that every state shares, and go back to it once they have
    // ended and their callbacks have run, so a skeleton first setting an animation in play
    // takes an entry another has finished with rather than making one.
    std::vector<TrackEntry*> ended_;
    std::array<TrackName, kTrackCount> names_;
    std::string logName_;

public:
    Signal<TrackEntry&> start;
    Signal<TrackEntry&> end;
    Signal<TrackEntry&> complete;
    Signal<TrackEntry&, const SkeletonEventData&> event;
};

}  // namespace engine
