/*
 * Gives Kanika her beams as lasting children of the hero instead of pooled shots, so registration
 * here loads looks and no templates. Lasers builds the basic weapon for both the player and a
 * companion and returns its attack component. The player's arsenal passes that same attack on to
 * the skill's balls, which ties the two together. Parts that are pointed at are made before the
 * components that keep the pointers.
 */
#include "content/battle/KanikaTemplates.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "arsenal/heroes/kanika/Kanika_FindTarget.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"
#include "arsenal/heroes/kanika/RollBallLaser.h"
#include "battle/projectiles/Laser.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "content/battle/FighterKit.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/kanika.json";
// The beams reach as far as the lasers look for enemies.
constexpr float kBeamLength = 10.0f;
constexpr float kBeamWidth = 0.22f;
constexpr float kEmitterRadius = 0.45f;
constexpr int kVortexLasers = 7;
constexpr int kSkillBalls = 6;
constexpr float kBallRadius = 1.8f;
constexpr float kLaserDelay = 0.5f;

// A beam along its up axis from its origin, with a body of its own so that turning it does not
// rebuild the hero's shapes.
GameObject& Beam(const char* name, GameObject& parent, const char* sprite, float length, float width) {
    // The beam starts switched off; a caller that wants it on from the start must activate it.
    GameObject& beam = ShotChild(name, parent, false);
    beam.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    // Shifting the box by half its length puts the near end on the origin: a beam of 10 is centred
    // at 5 and covers 0 to 10. The sprite gets the same shift, so drawing and hit area match.
    beam.AddComponent<engine::BoxCollider2D>(
        {.size = {width, length}, .offset = {0.0f, length * 0.5f}, .isTrigger = true});
    ShotLook(beam, sprite, Vector3(0.0f, length * 0.5f, 0.0f));
    return beam;
}

// Spreads n points evenly, the first on the right and the rest counter-clockwise. With n = 6 and
// radius 1.8, point 1 lies at 60 degrees, about (0.9, 1.56). n must not be zero.
Vector3 OnCircle(int i, int n, float radius) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
}

// The tree is KanikaLasers, Emitters, one Emitter per laser, and the beam under each. Turning
// Emitters carries all the beams round together while the weapon object itself keeps still.
Kanika_Attack& Lasers(GameObject& heading) {
    GameObject& weapon = ShotChild("KanikaLasers", heading);
    GameObject& emitters = ShotChild("Emitters", weapon);
    // The count comes from Kanika_Attack, so the number of beams built follows the number the
    // attack declares.
    for (int i = 0; i < Kanika_Attack::kLasers; ++i) {
        GameObject& emitter = ShotChild("Emitter", emitters);
        emitter.transform().SetLocalPosition(OnCircle(i, Kanika_Attack::kLasers, kEmitterRadius));
        GameObject& beam = Beam("Laser", emitter, "kanika_beam", kBeamLength, kBeamWidth);
        beam.AddComponent<Laser>();
        // The beam's animation shines and ends on "Off".
        beam.AddComponent<engine::Animator>({.controller = "KanikaBeam"});
        beam.AddComponent<AnimatorEventCatcher>();
        ShotLook(emitter, "kanika_emitter");
    }
    weapon.AddComponent<Kanika_FindTarget>({.layerTarget = FoeMask()});
    Kanika_Attack& attack =
        weapon.AddComponent<Kanika_Attack>({.lazersParent = &emitters, .timeDelayToAttack = kLaserDelay});
    // Added after the attack because it points to it, while the attack in turn already points to
    // the emitters.
    emitters.AddComponent<RollBallLaser>({.attack = &attack});
    return attack;
}

}  // namespace

void RegisterKanikaTemplates() {
    LoadLooks(kLooks, "kanika_beam", "Kanika's lasers draw as labelled boxes");
}

void AddKanikaLasers(GameObject& heading) { Lasers(heading); }

void AddKanikaArsenal(GameObject& hero, GameObject& heading) {
    // The ring of the skill, hidden by its animator until the skill calls it.
    GameObject& holder = ShotChild("LaserSkill", hero);
    // The animator sits on the holder above the balls. On the balls themselves it would be
    // switched off along with them and could not bring them back.
    auto& animator = holder.AddComponent<engine::Animator>({.controller = "KanikaBallRing"});
    GameObject& balls = ShotChild("Balls", holder, false);
    std::vector<GameObject*> ballsList;
    for (int i = 0; i < kSkillBalls; ++i) {
        GameObject& ball = ShotChild("Ball", balls);
        ball.transform().SetLocalPosition(OnCircle(i, kSkillBalls, kBallRadius));
        ShotLook(ball, "kanika_ball");
        GameObject& beam = Beam("BallLaser", ball, "kanika_ball_beam", 1.6f, 0.18f);
        // A beam points up, which is 90 degrees, so taking 90 off the ball's angle turns it
        // straight outward. Ball 0 lies at 0 degrees and gets -90; ball 1 lies at 60 and gets -30.
        // Each beam then covers 1.8 to 3.4 from the centre.
        beam.transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, -90.0f + 360.0f * i / kSkillBalls}));
        // These beams stay on under their parent, so showing or hiding Balls shows or hides them
        // all.
        beam.SetActive(true);
        beam.AddComponent<Laser>().layerTarget = FoeMask();
        ballsList.push_back(&ball);
    }
    // The skill first: the lasers look for it when they wake.
    hero.AddComponent<Kanika_Skill>({.parentLaserSkill = &balls, .animator = &animator});
    Kanika_Attack& attack = Lasers(heading);
    balls.AddComponent<RollBallLaserSkill>({.attack = &attack, .ballsList = ballsList});

    GameObject& vortexWeapon = ShotChild("KanikaVortex", hero);
    GameObject& vortexParent = ShotChild("VortexLasers", vortexWeapon, false);
    std::vector<LaserVortex*> lasers;
    for (int i = 0; i < kVortexLasers; ++i) {
        GameObject& laser = ShotChild("VortexLaser", vortexParent);
        laser.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
        // Unlike Beam's, this box has no offset, so the laser is centred on its origin and turns
        // about its middle.
        laser.AddComponent<engine::BoxCollider2D>({.size = {0.24f, 1.1f}, .isTrigger = true});
        ShotLook(laser, "kanika_vortex_laser");
        lasers.push_back(&laser.AddComponent<LaserVortex>({.layerTarget = FoeMask()}));
    }
    vortexWeapon.AddComponent<Kanika_VortexLaser_Attack>({.laserVortexParent = &vortexParent, .laserVortexs = lasers});
}

}  // namespace content
