/*
 * Emits, moves, collides and paints particles held in world space. Simulate ages the particles,
 * moves them or notes the step, emits new ones and gathers collisions; DeliverAndFinish then sends
 * the collision messages and runs the stop action. Without collisions, positions are allowed to
 * lag: steps_ collects the step times, and CatchUp applies them when positions are needed, as in
 * Paint. Code that reads a position has to call CatchUp first.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.0174532924f;
// Steps kept before the positions catch up even though nothing draws.
constexpr std::size_t kMaxPendingSteps = 240;
}

ParticleSystem::ParticleSystem() { SetSprite("particle"); }

// A duration of zero or less becomes 0.05, since the looping code takes a remainder by it.
ParticleSystem::ParticleSystem(const Def& def)
    : loop(def.loop),
      startLifetime(def.startLifetime),
      startSpeed(def.startSpeed),
      startSize(def.startSize),
      startColor(def.startColor),
      startRotation(def.startRotation),
      useUnscaledTime(def.useUnscaledTime),
      playOnAwake(def.playOnAwake),
      stopAction(def.stopAction),
      maxParticles(def.maxParticles),
      emission{true, def.rateOverTime, def.bursts},
      shape{def.shapeRadius, def.shapeArc},
      collision{def.collision, def.collisionLayerMask, def.sendCollisionMessages, 1.0f},
      duration_(def.duration > 0.0f ? def.duration : 0.05f) {
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
    SetSprite(def.sprite);
}

// With an empty name there is no sprite: Paint draws nothing, while the simulation goes on.
void ParticleSystem::SetSprite(std::string_view name) { sprite_ = name.empty() ? nullptr : Sprites::Get(name); }

void ParticleSystem::SetDuration(float seconds) {
    if (IsAlive()) {
        LogWarning("ParticleSystem on {}: duration can be set only while stopped with no particles; kept {}",
                   gameObject().Path(), duration_);
        return;
    }
    duration_ = std::max(seconds, 0.05f);
}

// Does nothing while already emitting. A system that has finished its cycle but still has
// particles starts a new cycle and keeps them.
void ParticleSystem::Play() {
    if (!IsLive()) return;
    if (*playing_ && *emitting_) return;
    *playing_ = true;
    *emitting_ = true;
    *stopActionArmed_ = true;
    *firstStep_ = true;
    *cycleTime_ = 0.0;
    *emitDebt_ = 0.0;
    ++*plays_;
    // Seeded by the run's own count of plays where there is a run: handles come from a
    // process-wide table, so a second run in one process would draw other particles.
    if (RenderSystem* render = RenderSystem::Find()) {
        random_->InitState(render->NextParticlePlay() * 0x9E3779B97F4A7C15ull);
        return;
    }
    const ObjectHandle h = handle();
    // Slot 3 with generation 2 gives 0x300000002; the play count mixed in below changes the seed
    // from one play to the next.
    const uint64_t id = (static_cast<uint64_t>(h.slot) << 32) | h.generation;
    random_->InitState(id ^ (*plays_ * 0x9E3779B97F4A7C15ull));
}

// Living particles go on aging and moving; the stop action stays armed and runs once they are
// gone.
void ParticleSystem::Stop() {
    *emitting_ = false;
    *playing_ = false;
}

// Moving stepBase_ up to stepCount_ makes index 0 of the emptied list stand for the next step.
void ParticleSystem::Clear() {
    particles_->clear();
    steps_->clear();
    *stepBase_ = *stepCount_;
}

// steps_[k] is step stepBase_ + k, and movedTo is the first step a particle still lacks. With base
// 10 and count 13, a particle emitted at 12 takes only steps_[2]. Adding step by step rounds just
// as moving in every step would.
void ParticleSystem::CatchUp() {
    auto& steps = *steps_;
    if (steps.empty()) return;
    const uint64_t base = *stepBase_;
    const uint64_t count = *stepCount_;
    for (Particle& p : *particles_) {
        for (uint64_t j = p.movedTo; j < count; ++j) p.position += p.velocity * steps[static_cast<std::size_t>(j - base)];
        p.movedTo = count;
    }
    steps.clear();
    *stepBase_ = count;
}

// Particles beyond maxParticles are dropped, not put off: a burst of 30 with room for 10 emits 10.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    RandomStream& rnd = *random_;
    const Transform& t = transform();
    float arc = std::clamp(shape.arc, 0.0f, 360.0f);
    float angle = rnd.Range(0.0f, arc) * kDegToRad;
    // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    float r = std::max(shape.radius, 0.0f) * std::sqrt(rnd.value());
    // Rotated into world space at birth, so later movement of the transform does not drag
    // particles already emitted.
    Vector3 dir = t.rotation() * Vector3(std::cos(angle), std::sin(angle), 0.0f);
    Particle p;
    p.position = t.position() + dir * r;
    p.velocity = dir * startSpeed.Pick(rnd);
    p.lifetime = std::max(startLifetime.Pick(rnd), 1e-3f);
    p.size = std::max(startSize.Pick(rnd), 0.0f);
    p.rotation = startRotation.Pick(rnd);
    p.color = startColor;
    p.movedTo = *stepCount_;
    particles_->push_back(p);
}

void ParticleSystem::Simulate() {
    if (!IsLive()) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();

    auto& ps = *particles_;
    if (collision.enabled || legacyFramePaths) {
        // Applies steps put off before collision was switched on; the tests need current positions
        // in every step.
        CatchUp();
        for (Particle& p : ps) {
            p.age += dt;
            p.position += p.velocity * dt;
        }
        ps.erase(std::remove_if(ps.begin(), ps.end(), [](const Particle& p) { return p.age >= p.lifetime; }), ps.end());
    } else {
        // Aged and the spent ones dropped in one pass over the particles, keeping their order.
        auto kept = ps.begin();
        for (auto it = ps.begin(); it != ps.end(); ++it) {
            it->age += dt;
            if (it->age >= it->lifetime) continue;
            if (kept != it) *kept = *it;
            ++kept;
        }
        ps.erase(kept, ps.end());
    }
    if (!collision.enabled && !legacyFramePaths) {
        if (ps.empty()) {
            steps_->clear();
            *stepBase_ = *stepCount_;
        } else {
            // This step moves the particles alive before it; those emitted below start after it.
            steps_->push_back(dt);
            ++*stepCount_;
            if (steps_->size() >= kMaxPendingSteps) CatchUp();
        }
    }

    if (*emitting_) {
        // A cycle covers (previous, now]; the first step also takes what is due at time 0.
        double previous = *cycleTime_;
        double now = previous + dt;
        // Leaving out `from` makes a burst on a boundary fire once: with steps of 0.25, a burst at
        // 0.5 belongs to the window ending there, not to the next.
        auto emitWindow = [&](double from, double to, bool includeFrom) {
            for (const ParticleBurst& b : emission.bursts) {
                if (!emission.enabled) break;
                if ((b.time > from || (includeFrom && b.time == from)) && b.time <= to) Emit(b.count);
            }
            if (emission.enabled && emission.rateOverTime > 0.0f) {
                *emitDebt_ += emission.rateOverTime * (to - from);
                // The fraction carries over: at a rate of 10, a step of 0.25 owes 2.5, so 2 are
                // emitted and 0.5 stays; the next step emits 3.
                int n = static_cast<int>(*emitDebt_);
                *emitDebt_ -= n;
                Emit(n);
            }
        };
        if (now < duration_) {
            emitWindow(previous, now, *firstStep_);
            *cycleTime_ = now;
        } else {
            emitWindow(previous, duration_, *firstStep_);
            if (loop) {
                // With duration 1, a step from 0.75 to 1.25 covers (0.75, 1] and then 0 to 0.25 of
                // the new cycle, bursts at 0 included.
                double wrapped = std::fmod(now - duration_, static_cast<double>(duration_));
                emitWindow(0.0, wrapped, true);
                *cycleTime_ = wrapped;
            } else {
                *cycleTime_ = duration_;
                *emitting_ = false;
            }
        }
        *firstStep_ = false;
    }
    if (!*emitting_ && ps.empty()) *playing_ = false;
    // Runs last so that particles emitted in this step are tested too.
    if (collision.enabled) FindCollisions();
}

void ParticleSystem::FindCollisions() {
    hits_->clear();
    RenderSystem* rs = RenderSystem::Find();
    if (!rs || !rs->particleOverlapQuery()) {
        LogWarningOnce("particles:no-query", "Particle collision is on but no overlap query is connected; no hits");
        return;
    }
    // Scratch storage shared by all systems, hence emptied before each query.
    static std::vector<GameObject*> found;
    GameObject& self = gameObject();
    for (const Particle& p : *particles_) {
        found.clear();
        rs->particleOverlapQuery()(Vector2(p.position.x, p.position.y), p.size * 0.5f * collision.radiusScale,
                                   collision.layerMask, found);
        for (GameObject* obj : found) {
            if (!obj || obj == &self) continue;
            // An object touched by several particles is listed once, so it is told once a step.
            bool seen = false;
            for (const Ref<GameObject>& h : *hits_) seen = seen || h.Get() == obj;
            if (!seen) hits_->push_back(Ref<GameObject>(obj));
        }
    }
}

void ParticleSystem::DeliverAndFinish() {
    if (collision.enabled && collision.sendCollisionMessages && !hits_->empty()) {
        // Handles, because a receiver may switch either side off or destroy it.
        std::vector<Ref<GameObject>> hits;
        hits.swap(*hits_);
        Ref<GameObject> selfRef = gameObject().Self();
        for (const Ref<GameObject>& h : hits) {
            auto deliver = [](GameObject* to, GameObject* other) {
                if (!to || !other || !to->activeInHierarchy() || to->IsDestroying()) return;
                for (int i = 0; i < to->componentCount(); ++i) {
                    if (auto* b = dynamic_cast<Behaviour*>(&to->GetComponentAt(i)); b && !b->IsDestroying()) {
                        b->OnParticleCollision(*other);
                    }
                }
            };
            deliver(selfRef.Get(), h.Get());
            // Both handles are looked up again, as the first delivery may have destroyed either
            // side.
            deliver(h.Get(), selfRef.Get());
        }
    }
    hits_->clear();
    // Tested after the messages, since a receiver may have switched this system off or started it
    // again. Play arms the action, so it runs at most once per play.
    if (!IsLive() || !*stopActionArmed_ || *playing_ || !particles_->empty()) return;
    *stopActionArmed_ = false;
    if (stopAction == ParticleStopAction::Disable) {
        gameObject().SetActive(false);
    } else if (stopAction == ParticleStopAction::Destroy) {
        Destroy(gameObject());
    }
}

void ParticleSystem::Paint(RenderContext& context) {
    if (!sprite_ || particles_->empty()) return;
    CatchUp();
    const Affine2 world = context.camera.PixelMapOf(Matrix4x4::identity);
    const Vector2 natural = sprite_->size();
    const float fit = std::max(natural.x, natural.y);
    if (fit <= 0.0f) return;
    const ShadingInputs shade = shading();
    for (const Particle& p : *particles_) {
        if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
        // Scales the sprite's longer side to p.size: a 2 by 1 sprite at size 0.5 is scaled by 0.25
        // and covers 0.5 by 0.25.
        float s = p.size / fit;
        float c = std::cos(p.rotation) * s, sn = std::sin(p.rotation) * s;
        Affine2 local{c, sn, -sn, c, p.position.x, p.position.y};
        context.painter.SetTransform(world * local);
        SpritePaint paint;
        paint.tint = p.color;
        paint.shading = shade;
        PaintSprite(context.painter, *sprite_, paint);
    }
}

// Positions are left out; they may lag behind the steps taken.
void ParticleSystem::WriteState(StateHash& h) const {
    h.Add(*playing_);
    h.Add(*emitting_);
    h.Add(particleCount());
    h.Add(*cycleTime_);
}

void ParticleSystem::OnLiveChanged(bool live) {
    Renderer::OnLiveChanged(live);
    if (live) {
        RenderSystem::Get().AddParticleSystem(*this);
        if (playOnAwake) Play();
    } else {
        // Being switched off also disarms the stop action, so it does not run for particles
        // removed here.
        Stop();
        Clear();
        *stopActionArmed_ = false;
        if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveParticleSystem(*this);
    }
}

void ParticleSystem::OnTeardown() {
    Renderer::OnTeardown();
    if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveParticleSystem(*this);
}

}  // namespace engine
