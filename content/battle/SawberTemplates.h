#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Sawber's looks and his thrown saws: "SawberSaw" for the basic throws and "SawberSkillSaw" for
// the rings of his skill (a pool of its own, so no skill saw keeps a throw's enlarged scale).
void RegisterSawberTemplates();

// The saws he throws and the saws at his sides, under the part that turns with the fighter's
// heading.
void AddSawberSaws(engine::GameObject& heading);
// The player's Sawber: the skill's rings, the saws and his drill. A companion only has the saws.
void AddSawberArsenal(engine::GameObject& hero, engine::GameObject& heading);

}  // namespace content
