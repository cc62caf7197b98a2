#pragma once
// The twelve bosses, "Boss1" to "Boss12", one per boss wave as the spawn records name them. Each
// carries the boss brain, its health and bar, its entrance, its fall with the drops, and two moves
// the brain alternates: its own volley or slam where it has one, and the shared turning gun. The
// first, tenth and twelfth boss, whose own moves are still to come, walk up and slam instead.
// Health and damage grow with the stage a boss first appears on and with its wave.
namespace content {

void RegisterBossTemplates();

}  // namespace content
