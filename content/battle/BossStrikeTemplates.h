#pragma once
// The bosses' strikes, summons, beams and debris: the moves the boss table gives bosses 1, 4, 6,
// 10 and 12, each built onto a boss with its children, and the marks, strikes, meteors, rockets,
// lines and pieces they fetch from the pools.
namespace engine {
class GameObject;
}

namespace content {

void RegisterBossStrikeTemplates();

namespace bossmoves {

// Boss 1: five lightning strikes around the hero that each call three enemies.
void Thunder(engine::GameObject& boss, engine::GameObject& body, float damage);
// Boss 1 below half health: a magic volley every 10 s beside its other moves.
void MagicBalls(engine::GameObject& boss);
// Lightning lines over the hero's half of the arena.
void Lightning(engine::GameObject& boss, float damage);
// A ring of ten summoning marks: 5 units out for boss 4, 2 units out and turning for boss 12.
void Ring4(engine::GameObject& boss, const char* enemy);
void Ring12(engine::GameObject& boss, engine::GameObject& body, const char* enemy);
// Boss 12's burning trail.
void FireTrail(engine::GameObject& boss, float damage);
// Boss 10's meteor rain.
void Meteors(engine::GameObject& boss, engine::GameObject& body, float damage);
// Boss 6's rocket on the hero; the rocket's damage is the template's own.
void Rocket(engine::GameObject& boss, engine::GameObject& body);
// The straight laser and the fan of two bouncing lasers.
void Laser(engine::GameObject& boss, float damage);
void Mirror(engine::GameObject& boss, float damage);
// The debris turrets, thrown from eight points round the boss.
void Debris(engine::GameObject& boss, float damage);

}  // namespace bossmoves

}  // namespace content
