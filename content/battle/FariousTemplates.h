#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Farious's looks and the pooled gate of his skill ("FariousPortalGate").
void RegisterFariousTemplates();

// Farious's bow: the turning arm and the weapon that aims and looses it.
void AddFariousBow(engine::GameObject& hero);
// The player's Farious: the skill with its gate, then the bow. A companion only shoots.
void AddFariousArsenal(engine::GameObject& hero);

}  // namespace content
