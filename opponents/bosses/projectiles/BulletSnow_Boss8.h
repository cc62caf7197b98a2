#pragma once
// The eighth boss's big snowball: 1.5 s after its throw it splits into eight small balls flying
// out at 45-degree steps. A hit on a target bursts it without splitting; a wall splits it and
// bursts it there; a shot from the hero's side bursts it where it is.
#include "opponents/bosses/projectiles/BulletSnow.h"

class BulletSnow_Boss8 : public BulletSnow {
public:
    static constexpr float kSplitSeconds = 1.5f;
    static constexpr int kSplinters = 8;

    struct Def {
        engine::TemplateRef explosiveSource{};
        engine::TemplateRef miniBallSource{};
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        miniBallSource = def.miniBallSource;
    }

    engine::TemplateRef miniBallSource;

    void Fire(const engine::Vector3& point) override;
    void DestroyBullet() override;
    void BreakBall();
    void FireBall();
    // One small ball from here along a direction; the index is not used.
    void Fire(const engine::Vector2& direction, int index);

    // A pending split belongs to the throw that scheduled it, never to the copy's next one.
    void OnDisable() override { CancelInvoke("BreakBall"); }

protected:
    void OnTarget(engine::Collider2D& other) override;
    void OnBlock() override;
};
