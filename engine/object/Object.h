#pragma once
// The base of everything a handle can point at: game objects and components.
#include <string>

#include "engine/object/ObjectRegistry.h"

namespace engine {

class GameObject;
class Component;

class Object {
public:
    virtual ~Object();

    // The registry handle; empty before the object is attached and after it is torn down.
    ObjectHandle handle() const { return handle_; }
    // Marked for destruction: it still reads normally until the end-of-frame teardown.
    bool IsDestroying() const { return destroying_; }

protected:
    Object() = default;
    // A copy is a new object: it takes no handle and no destruction mark from its source.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    friend class ObjectRegistry;
    friend class Lifecycle;
    // The registry has just emptied this object's handle (it is being torn down).
    virtual void OnHandleReleased() {}

    ObjectHandle handle_{};
    bool destroying_ = false;
};

// Marks obj (and its subtree) for destruction at the end of the frame.
void Destroy(GameObject& obj);
void Destroy(GameObject* obj);
// Marks one component for destruction at the end of the frame; a Transform cannot be removed.
void Destroy(Component& component);
void Destroy(Component* component);

}  // namespace engine
