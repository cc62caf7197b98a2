#pragma once
// A red dot that shows while its target has something waiting (INotice), asked again after each
// of the listed events.
#include <any>
#include <vector>

#include "core/events/EventID.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class NoticeNode : public engine::Behaviour {
public:
    // The object whose INotice the dot shows.
    engine::Ref<engine::GameObject> target;
    std::vector<EventID> eventsCatcher;

    void Start() override;
    // Without a target (or one that answers nothing) it logs and leaves the dot as it is.
    void Setup();
    void OnEvent(const std::any&) { Setup(); }
};
