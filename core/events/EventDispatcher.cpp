/*
 * Keeps one listener list per event and sends adding, removing and posting through the same
 * lookup, Find, which turns the event's id into an index. An id out of range has no list: adding
 * then returns 0 as the listener id, and removing or posting does nothing. Init hooks Clear to the
 * unloading of scenes, which empties the lists but keeps the lists themselves.
 */
#include "core/events/EventDispatcher.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <array>

namespace {

using Listeners = engine::Signal<const std::any&>;

// One list per event, made with the program and never destroyed, so clearing from inside a post
// marks listeners gone instead of freeing the list that post is walking.
std::array<Listeners, kEventIDCount>& Lists() {
    // Built on the first call, so code that registers early in start-up already finds the lists.
    static std::array<Listeners, kEventIDCount> lists;
    return lists;
}

Listeners* Find(EventID id) {
    const auto index = static_cast<std::int32_t>(id);
    // The test is made on the signed value, because a negative index cast to size_t would become a
    // huge one.
    if (index < 0 || index >= kEventIDCount) {
        engine::LogWarningOnce("unknown-event:" + std::to_string(index), "events: no event {}; ignored", index);
        return nullptr;
    }
    return &Lists()[static_cast<std::size_t>(index)];
}

}  // namespace

void EventDispatcher::Init() {
    engine::SceneManager::sceneUnloaded.AddListener([](const std::string&) { Clear(); });
}

engine::ListenerId EventDispatcher::AddEvent(EventID id, EventCallback callback) {
    Listeners* list = Find(id);
    return list ? list->AddListener(std::move(callback)) : 0;
}

engine::ListenerId EventDispatcher::AddEvent(EventID id, const engine::Object& owner, EventCallback callback) {
    Listeners* list = Find(id);
    return list ? list->AddListener(owner, std::move(callback)) : 0;
}

void EventDispatcher::RemoveEvent(EventID id, engine::ListenerId listener) {
    if (Listeners* list = Find(id)) list->RemoveListener(listener);
}

void EventDispatcher::PostEvent(EventID id, const std::any& argument) {
    if (Listeners* list = Find(id)) list->Invoke(argument);
}

void EventDispatcher::Clear() {
    for (auto& list : Lists()) list.RemoveAllListeners();
}
