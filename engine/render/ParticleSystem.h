#pragma once
// Particle bursts for hits, pickups and explosions. Particles live in world space, so an emitter
// that moves leaves its particles behind. Their randomness comes from a stream of the system's
// own, derived from its id and play count, so effects never shift the gameplay random sequence.
//
// Nothing in the simulation reads where a particle is unless the system collides, so a system
// without collision only ages its particles each frame and keeps the frame steps; the positions
// catch up, by the same sums in the same order, when they are drawn (or the steps pile up).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Random.h"

namespace engine {

class GameObject;

enum class ParticleStopAction { None, Disable, Destroy };

// A constant, or a uniform pick between two constants.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    struct Def {
        float duration = 5.0f;
        bool loop = true;
        MinMax startLifetime = 5.0f;
        MinMax startSpeed = 5.0f;
        MinMax startSize = 1.0f;
        Color startColor = Color::white;
        MinMax startRotation = 0.0f;  // radians
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        ParticleStopAction stopAction = ParticleStopAction::None;
        int maxParticles = 1000;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
        float shapeRadius = 1.0f;
        float shapeArc = 360.0f;  // degrees, counter-clockwise from the object's x axis
        bool collision = false;
        uint32_t collisionLayerMask = 0xFFFFFFFFu;
        bool sendCollisionMessages = false;
        std::string sprite = "particle";
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
    };

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct Shape {
        float radius = 1.0f;
        float arc = 360.0f;
    };
    struct Collision {
        bool enabled = false;
        uint32_t layerMask = 0xFFFFFFFFu;
        bool sendCollisionMessages = false;
        // Particle collision radius as a share of half its size.
        float radiusScale = 1.0f;
    };

    ParticleSystem();
    explicit ParticleSystem(const Def& def);
    ParticleSystem(const ParticleSystem& other) = default;

    float duration() const { return duration_; }
    // Only while the system is stopped with no particles left; otherwise a warning, no change.
    void SetDuration(float seconds);
    bool loop = true;
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    Color startColor = Color::white;
    MinMax startRotation = 0.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int maxParticles = 1000;
    Emission emission;
    Shape shape;
    Collision collision;

    void SetSprite(std::string_view name);
    Sprite* sprite() const { return sprite_; }

    void Play();
    // Stops emitting; live particles play out.
    void Stop();
    void Clear();
    // Emits at once, outside the emission schedule.
    void Emit(int count);
    bool isPlaying() const { return *playing_; }
    bool isEmitting() const { return *emitting_; }
    bool IsAlive() const { return *playing_ || !particles_->empty(); }
    int particleCount() const { return static_cast<int>(particles_->size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(*cycleTime_); }

    // Animation phase: advance, then (after every system advanced) deliver collisions and stop actions.
    void Simulate();
    void DeliverAndFinish();
    void Paint(RenderContext& context) override;
    // Playing state and particle count: a stop action switches objects off, so runs must agree.
    void WriteState(StateHash& h) const override;

protected:
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    friend class RenderSystem;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        Color color;
        // How many of the system's frame steps its position has taken.
        uint64_t movedTo = 0;
    };
    void EmitOne();
    void FindCollisions();
    // Brings every particle's position up to the last frame step.
    void CatchUp();

    float duration_ = 5.0f;
    Sprite* sprite_ = nullptr;
    NotCopied<std::vector<Particle>> particles_;
    NotCopied<RandomStream> random_;
    NotCopied<double> cycleTime_;
    NotCopied<double> emitDebt_;
    NotCopied<uint64_t> plays_;
    NotCopied<std::vector<Ref<GameObject>>> hits_;
    // Frame steps not yet applied to every position: steps_[i] is step stepBase_ + i.
    NotCopied<std::vector<float>> steps_;
    NotCopied<uint64_t> stepBase_;
    NotCopied<uint64_t> stepCount_;
    // A copy of a live system starts stopped and plays by its own activation.
    NotCopied<bool> playing_;
    NotCopied<bool> emitting_;
    NotCopied<bool> stopActionArmed_;
    NotCopied<bool> firstStep_;
    // On the render module's list, so its walk can tell without searching the list.
    NotCopied<bool> listed_;
};

}  // namespace engine
