#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Grove's pooled pieces: the spike burst ("GroveSpikes") and the turret ("GroveTurrent").
void RegisterGroveTemplates();

// Grove's strike, on the player's hero or a companion.
void AddGroveStrike(engine::GameObject& hero);
// The turrets of the groveTurrent talent and the thorn vines, on the player's hero.
void AddGroveTurrets(engine::GameObject& hero);
void AddGroveSkill(engine::GameObject& hero);
// All three: the player's Grove. A companion only strikes.
void AddGroveArsenal(engine::GameObject& hero);

}  // namespace content
