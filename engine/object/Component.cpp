#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool on) {
    if (isTransform_ || enabled_ == on) return;
    enabled_ = on;
    if (gameObject_) Lifecycle::Current().EnabledChanged(*this);
}

}  // namespace engine
