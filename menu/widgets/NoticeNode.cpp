/*
 * Turns its own object on or off by the target's answer. Start subscribes even when the first
 * Setup has just hidden the dot, since a later event has to bring it back.
 */
#include "menu/widgets/NoticeNode.h"

#include "core/events/EventDispatcher.h"
#include "engine/log/Log.h"
#include "menu/heroes/INotice.h"

void NoticeNode::Start() {
    Setup();
    for (EventID id : eventsCatcher) {
        EventDispatcher::AddEvent(id, *this, [this](const std::any& argument) { OnEvent(argument); });
    }
}

void NoticeNode::Setup() {
    engine::GameObject* object = target.Get();
    INotice* notice = object ? object->GetComponent<INotice>() : nullptr;
    if (!notice) {
        engine::LogError("notice node without a target: {}", gameObject().Path());
        return;
    }
    gameObject().SetActive(notice->NoticeActivate());
}
