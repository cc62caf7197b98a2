#pragma once
// The base of game scripts: the lifecycle and message hooks, all with empty defaults, so a
// script overrides only what it uses. The engine calls them in the order the design fixes:
// Awake at first activation, OnEnable/OnDisable on every change of active-in-hierarchy (parents
// first), Start once before the first FixedUpdate/Update/LateUpdate, OnDestroy at the end-of-frame
// teardown. The per-frame hooks run by (ExecutionOrder(), creationIndex()).
//
// The hooks are public so AddComponent can see at compile time which ones a type overrides.
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/sequence/Coroutine.h"
#include "engine/sequence/Routine.h"
#include "engine/sequence/Waits.h"

namespace engine {

class Collider2D;
struct Collision2D;
struct AnimationEvent;

class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics messages; delivered by the physics module after each step.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionStay2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionExit2D(const Collision2D& c) { (void)c; }
    virtual void OnParticleCollision(GameObject& other) { (void)other; }
    virtual void OnAnimationEvent(const AnimationEvent& e) { (void)e; }

    // Lower runs first; read once, when the component is added.
    virtual int ExecutionOrder() const { return 0; }

    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Timed sequences. Runs the routine at once up to its first wait. On an object that is not
    // active in the hierarchy nothing starts: the handle is empty and a warning is logged.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(const Coroutine& routine);
    // Every routine of that name on this behaviour.
    void StopCoroutine(std::string_view name);
    // This behaviour's routines only.
    void StopAllCoroutines();

    // Delayed named calls, on scaled time; the name is the key for cancelling.
    void Invoke(std::string_view name, std::function<void()> fn, float seconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() { isBehaviour_ = true; }
    // A copy starts with no routines and no delayed calls.
    Behaviour(const Behaviour& o) : Component(o) { isBehaviour_ = true; }

private:
    friend class SequenceScheduler;
    uint32_t routineHead_ = 0;
};

}  // namespace engine
