#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Kanika's looks (sprites, the beam's and the ball ring's animators).
void RegisterKanikaTemplates();

// Kanika's three basic lasers on their turning emitters, under the part that turns with the
// fighter's heading.
void AddKanikaLasers(engine::GameObject& heading);
// The player's Kanika: the skill with its ring of laser balls, the basic lasers and her own
// circling lasers. A companion only fires the basic lasers.
void AddKanikaArsenal(engine::GameObject& hero, engine::GameObject& heading);

}  // namespace content
