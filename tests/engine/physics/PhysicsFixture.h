/*
 * Gives physics tests a fresh runtime, one-call placement of colliders and a text record of the
 * contacts they cause. Make creates and positions an object, and the shape helpers then add their
 * component to it, so a collider is born where the test wants it. A test attaches a Probe through
 * Listen, steps the runtime and compares the list from hits() with the lines it expects. That list
 * is shared by the whole test program, so the fixture's constructor empties it before each test.
 */
#pragma once
// A runtime with the content physics table, helpers to place colliders, and a behaviour that
// writes every physics hook it receives as "frame self:Hook other".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace physicstest {

using namespace engine;
using Lines = std::vector<std::string>;

// The worlds read the layer table from the content folder.
inline bool contentRootSet = [] {
    // An inline variable is initialised once per program, however many test files include this
    // header, and here that happens before main runs a test.
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

// Being an inline function, it gives all including files the same list, built on first use.
inline Lines& hits() {
    static Lines lines;
    return lines;
}

class Probe : public Behaviour {
public:
    std::string label;
    std::function<void(Probe&, Collider2D&)> onTriggerEnter;
    std::function<void(Probe&, const Collision2D&)> onCollisionEnter;
    // Holds the latest enter only; stay and exit leave it as it was.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& o) override {
        // The line is written before the callback runs, so whatever the callback causes is listed
        // after it.
        Add("TriggerEnter", o);
        if (onTriggerEnter) onTriggerEnter(*this, o);
    }
    void OnTriggerStay2D(Collider2D& o) override { Add("TriggerStay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Add("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", *c.collider);
        lastCollision = c;
        if (onCollisionEnter) onCollisionEnter(*this, c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", *c.collider); }

private:
    // A label replaces the object's name on the left side, while the right side shows the other
    // object's name. Frame 2 with no label gives "2 Bite:TriggerEnter Foe".
    void Add(const char* hook, Collider2D& other) {
        hits().push_back(std::to_string(Time::frameCount()) + " " + (label.empty() ? gameObject().name : label) + ":" +
                         hook + " " + other.gameObject().name);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { hits().clear(); }

    GameObject& Make(const char* name, Vector2 p, const char* layer = "Default", Transform* parent = nullptr) {
        // The layer name must be in the content table; an unknown one looks up as -1.
        auto& o = GameObject::Create(name, {.parent = parent, .layer = LayerMask::NameToLayer(layer)});
        o.transform().SetPosition(Vector3(p.x, p.y, 0.0f));
        return o;
    }
    CircleCollider2D& Circle(const char* name, Vector2 p, float r, bool trigger = false, const char* layer = "Default") {
        return Make(name, p, layer).AddComponent<CircleCollider2D>({.radius = r, .isTrigger = trigger});
    }
    BoxCollider2D& Box(const char* name, Vector2 p, Vector2 size, const char* layer = "Default") {
        return Make(name, p, layer).AddComponent<BoxCollider2D>({.size = size});
    }
    static Rigidbody2D& Body(GameObject& o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        return o.AddComponent<Rigidbody2D>({.bodyType = type});
    }
    static Probe& Listen(GameObject& o, std::string label = {}) {
        auto& p = o.AddComponent<Probe>();
        p.label = std::move(label);
        return p;
    }
    // Keeps the order and the repeats of the query, so an object with two colliders found is named
    // twice.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (const Collider2D* c : cs) out.push_back(c->gameObject().name);
        return out;
    }
    static Vector2 Pos(const GameObject& o) { return Vector2(o.transform().position()); }

    Runtime rt;
};

}  // namespace physicstest
