#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Hadad's looks and his pooled pieces: the bolt ("HadadLightning"), the thunder cloud of his
// skill ("HadadThunderCloud") and the ring of his circleLightning talent ("HadadCircleLightning").
void RegisterHadadTemplates();

// Hadad's staff: the turning arm and the weapon that aims it and casts the bolts.
void AddHadadStaff(engine::GameObject& hero);
// The player's Hadad: the skill, the staff and the ring. A companion only casts bolts.
void AddHadadArsenal(engine::GameObject& hero);

}  // namespace content
