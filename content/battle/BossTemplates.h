#pragma once
// The twelve bosses, "Boss1" to "Boss12", one per boss wave as the spawn records name them, and
// "Boss2Small", what the second boss splits into. Each carries the boss brain, its health and bar,
// its entrance, its fall with the drops (the splitting form hands over to its successor instead),
// and the moves the brain chooses among: its own volley or slam where it has one, the shared
// turning gun, the volleys of BossVolleyTemplates, and the leaps, jumps, rolls and charges of
// BossMoveTemplates. The first boss, whose own volleys are still to come, fires the turning gun in
// their place.
// Health and damage grow with the stage a boss first appears on and with its wave.
namespace content {

void RegisterBossTemplates();

}  // namespace content
