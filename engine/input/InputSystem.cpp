#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem* current = nullptr;
}
InputSystem::InputSystem() {
    previous_ = current;
    current = this;
}
InputSystem::~InputSystem() {
    if (current == this) current = previous_;
}
InputSystem& InputSystem::Current() {
    if (current) return *current;
    static InputSystem resting;
    return resting;
}
void InputSystem::BeginFrame(int) {}
}  // namespace engine
