#pragma once
// The twelve bosses, "Boss1" to "Boss12", one per boss wave as the spawn records name them. Each
// carries the boss brain, its health and bar, its entrance, its fall with the drops, and the moves
// the brain chooses among: its own volleys, slams, strikes, summons, beams or debris, and, where it
// has few of its own, the shared turning gun.
// Health and damage grow with the stage a boss first appears on and with its wave.
namespace content {

void RegisterBossTemplates();

}  // namespace content
