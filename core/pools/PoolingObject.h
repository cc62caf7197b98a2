#pragma once
// The take-or-make step every pool shares: the oldest idle copy of a template, or a new one when
// none is idle, so a template never has more copies than were ever in use at the same time.
#include <deque>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

// The idle, inactive copies of one template, oldest first, and how many copies it ever made.
struct ObjectPool {
    std::deque<engine::Ref<engine::GameObject>> idle;
    int made = 0;
};

class PoolingObject {
public:
    // The copy comes back active with local scale 1; null only for an empty template.
    static engine::GameObject* GetFromPool(const std::shared_ptr<ObjectPool>& pool, const engine::TemplateRef& source);
};
