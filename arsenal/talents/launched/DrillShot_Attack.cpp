/*
 * Attack takes drills from the pool, writes size, life and packet into each, and launches it with
 * Fire. From then on a drill runs by itself: Update moves and reflects it, the trigger deals the
 * damage, and a timed call switches it off.
 */
#include "arsenal/talents/launched/DrillShot_Attack.h"

#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/camera/CameraManager.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/Quaternion2D.h"
#include "core/pools/PoolingManager.h"
#include "engine/time/Time.h"

void Drill::Start() { camView = CameraManager::GetCamera("main"); }

// Turns the local up axis onto the direction, so it has to run again after each change of
// direction.
void Drill::Face() { transform().SetRotation(Quaternion2D::FromToRotation(engine::Vector2::up, {direction.x, direction.y})); }

void Drill::Fire(float x, float y) {
    direction = engine::Vector3(x, y, 0.0f);
    Face();
    // Clears a timer still pending from an earlier launch, which would otherwise end this flight
    // too soon.
    CancelInvoke("DestroyDrill");
    Invoke("DestroyDrill", [this] { gameObject().SetActive(false); }, timeLife);
}

void Drill::Update() {
    engine::Vector3 p = transform().position() + direction * (speed * engine::Time::deltaTime());
    const ViewRect view = ViewRect::Of(camView.Get());
    // With an empty view there are no edges to meet, and the drill flies straight on until its
    // timer ends.
    if (!view.Empty()) {
        bool turned = false;
        auto bounce = [&turned](float& v, float& d, float edge, bool above) {
            if (above ? v > edge : v < edge) {
                // The drill is put back on the edge as well as turned. With the right edge at 5,
                // an x of 5.2 moving right becomes 5 moving left; left at 5.2, a short next step
                // could still end outside and flip it outward again.
                v = edge;
                d = -d;
                turned = true;
            }
        };
        bounce(p.x, direction.x, view.centre.x + view.halfWidth, true);
        bounce(p.x, direction.x, view.centre.x - view.halfWidth, false);
        bounce(p.y, direction.y, view.centre.y + view.halfHeight, true);
        bounce(p.y, direction.y, view.centre.y - view.halfHeight, false);
        if (turned) Face();
    }
    transform().SetPosition(p);
}

void Drill::OnTriggerEnter2D(engine::Collider2D& other) { ProjectileHit::Hit(other, layerTarget, damager); }

void DrillShot_Attack::OnLevel(int level) {
    SetActivate(true);
    super = level > 5;
    Read(database->ratioDamages, level, ratioDamage);
    Read(database->countDrillShots, level, countDrill);
    Read(database->sizes, level, size);
    ResetAttack();
}

void DrillShot_Attack::Attack() {
    const engine::TemplateRef& source = super ? drillSourceSuper : drillSourceNormal;
    for (int i = 0; i < countDrill; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(source, transform().position());
        Drill* drill = o ? o->GetComponent<Drill>() : nullptr;
        if (!drill) {
            engine::LogError("the drill template has no Drill; the volley stops");
            return;
        }
        o->transform().SetLocalScale(engine::Vector3::one * size);
        // Life has to be set before Fire, which starts the timer with it.
        drill->timeLife = timeLife();
        drill->damager = damager();
        const engine::Vector3 d = VolleyAngles::Direction(static_cast<float>(VolleyAngles::RandomDegree()));
        drill->Fire(d.x, d.y);
    }
}
