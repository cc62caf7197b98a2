#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const { return enabled() && gameObject().activeInHierarchy(); }

}  // namespace engine
