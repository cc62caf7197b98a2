#pragma once
// The game's publish-and-subscribe bus. Stored-state setters announce changes, the run announces
// talents, a few fighters announce battle moments; widgets, weapons and services listen.
//
// Delivery is synchronous, in the order the listeners were added: a post returns after its last
// listener, and a post made from inside a listener runs to the end first. A listener added
// during a post is heard from the next post on. A listener added with an owner is never called
// once that owner has been destroyed; an owner that is merely inactive is still called.
//
// Every listener, persistent objects' too, is forgotten when a scene is unloaded, so components
// register when they start.
//
// The argument is what the poster passes, by exact type: an int for amounts and levels, a
// std::string for the player's name, the content's enum (HeroID, DroneID, ...) for ids,
// std::pair<EquipmentID, std::string> for an item of equipment, nothing for a bare change.
// Read it with std::any_cast<T>(&argument).
#include "core/events/EventID.h"
#include "engine/object/Signal.h"

#include <any>
#include <functional>

namespace engine {
class Object;
}

using EventCallback = std::function<void(const std::any& argument)>;

class EventDispatcher {
public:
    // Start-up hook: forget every listener whenever a scene is unloaded. Once per runtime.
    static void Init();

    static engine::ListenerId AddEvent(EventID id, EventCallback callback);
    static engine::ListenerId AddEvent(EventID id, const engine::Object& owner, EventCallback callback);
    // Removes the registration AddEvent returned; nothing when it is already gone.
    static void RemoveEvent(EventID id, engine::ListenerId listener);
    static void PostEvent(EventID id, const std::any& argument = {});

    // What a scene unload does.
    static void Clear();
};
