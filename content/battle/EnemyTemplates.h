#pragma once
// The enemies of the waves, "Enemy1" to "Enemy10", each tougher, faster and harder-hitting than the
// one before; the line runners the directional spawners send across the screen, "EnemyDirection1"
// and "EnemyDirection2"; and "EnemySpecial", the rich slow enemy the general upgrade calls in.
// Every enemy drops experience gems and, with the upgrades, gold, gems and ancient coins.
namespace engine {
class GameObject;
}

namespace content {

// Designer values. Health is before the stage's scaling: on stage 1 at normal a first-wave enemy
// has 0.42 of it, a second-wave one 1.14. Contact damage is before the stage's scaling too: on
// stage 1 at normal a touch costs a tenth of it, twice every 0.1 s. The motor runs at half its
// speed; the hero runs at 5.
struct EnemyKind {
    const char* name;
    const char* skeleton;
    float healthy;
    float speed;
    float damage;
    float radius;
    bool isRush;
    // Weights of the small, large and rare gem.
    int gems[3];
    // Falls like a mini boss, with an explosion sized to its body.
    bool miniBoss = false;
    // Sheds segments before it can fall.
    bool segmented = false;
};

void RegisterEnemyTemplates();
// An enemy that chases the hero and hurts on touch, with its drops; the skill enemies build on it.
engine::GameObject& MakeChaser(const EnemyKind& k);

}  // namespace content
