/*
 * Feeds the world into one running digest, depth first. OfWorld starts a fresh StateHash and adds
 * the active scene, the persistent set, the random state and the clock; AddScene hands each root
 * to AddObject, which recurses. Each byte is mixed into the value so far, so changing the order or
 * width of what is added changes the digest.
 */
#include "engine/runtime/StateHash.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Random.h"

namespace engine {
namespace {

void AddObject(StateHash& h, const GameObject& o) {
    h.Add(std::string_view(o.name));
    h.Add(o.activeSelf());
    h.Add(o.activeInHierarchy());
    h.Add(o.layer());
    const Transform& t = o.transform();
    // Floats go in as raw bytes, so 0.0 and -0.0 count as different.
    for (float f : {t.localPosition().x, t.localPosition().y, t.localPosition().z, t.localRotation().x,
                    t.localRotation().y, t.localRotation().z, t.localRotation().w, t.localScale().x, t.localScale().y,
                    t.localScale().z})
        h.Add(f);
    for (int i = 0; i < o.componentCount(); ++i) {
        const Component& c = o.GetComponentAt(i);
        h.Add(std::string_view(c.type().name));
        h.Add(c.enabled());
        c.WriteState(h);
    }
    // The count keeps tree shapes apart: A with children B and C gives 2, 0, 0, while A over B
    // over C gives 1, 1, 0.
    h.Add(t.childCount());
    for (Transform* c : t.children()) AddObject(h, c->gameObject());
}

}  // namespace

void StateHash::AddScene(StateHash& h, const Scene& scene) {
    h.Add(std::string_view(scene.name()));
    h.Add(scene.rootCount());
    for (GameObject* r : scene.roots()) AddObject(h, *r);
}

uint64_t StateHash::OfWorld() {
    StateHash h;
    SceneManager& sm = SceneManager::Current();
    AddScene(h, sm.active());
    AddScene(h, sm.persistent());
    RandomStream::State s = Random::state();
    h.Add(s.s, sizeof s.s);
    FrameClock& clock = FrameClock::Current();
    h.Add(clock.frameCount());
    h.Add(clock.time());
    return h.value();
}

}  // namespace engine
