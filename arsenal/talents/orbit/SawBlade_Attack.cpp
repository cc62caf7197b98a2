/*
 * A saw is out only while the weapon is active, the show flag is set and its index is below the
 * count. The setters each change one of these and call ShowSaws, which works out the result for
 * every saw. Attack opens the showing and schedules its end, while Update keeps turning the ring
 * by one shared angle.
 */
#include "arsenal/talents/orbit/SawBlade_Attack.h"

#include <cmath>

#include "arsenal/kit/ContactHit.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "engine/time/Time.h"

void Saw::SetState(bool super) {
    if (normalObj) normalObj->SetActive(!super);
    if (superObj) superObj->SetActive(super);
    transform().SetLocalScale(engine::Vector3::one * (super ? kSuperScale : 1.0f));
}

void Saw::OnTriggerEnter2D(engine::Collider2D& other) {
    // The push starts from the hero's position, not from the saw's.
    ContactHit::Strike(other, damager,
                       {.layerTarget = layerTarget, .hitSource = hitSource, .sound = "saw_hit",
                        .from = TargetPick::HeroPosition(transform()), .force = kPush});
}

void SawBlade_Attack::Start() {
    TalentWeapon::Start();
    SetShow(false);
}

void SawBlade_Attack::SetActivate(bool value) {
    activate = value;
    if (sawParent) sawParent->SetActive(value);
    ShowSaws();
}

void SawBlade_Attack::SetCountSaw(int count) {
    countSaw = count;
    ShowSaws();
}

void SawBlade_Attack::SetShow(bool value) {
    show = value;
    ShowSaws();
}

void SawBlade_Attack::ShowSaws() {
    for (std::size_t i = 0; i < saws.size(); ++i) {
        if (Saw* saw = saws[i].Get()) saw->gameObject().SetActive(activate && show && static_cast<int>(i) < countSaw);
    }
}

void SawBlade_Attack::OnLevel(int level) {
    SetActivate(true);
    Read(database->countSaws, level, countSaw);
    // Set before the loop, which passes it to each saw; it also widens Radius() from 2 to 3 by
    // default.
    forever = level == 6;
    for (const engine::Ref<Saw>& saw : saws) {
        if (!saw) continue;
        saw->damager = damager();
        saw->SetState(forever);
    }
    // Read wrote the field directly, so this call is what makes the new count visible.
    SetCountSaw(countSaw);
    ResetAttack();
}

void SawBlade_Attack::OnObjectInited() {
    Weapon_Attack::OnObjectInited();
    // Taken into play again: the saws take up the state they had.
    SetShow(show);
}

void SawBlade_Attack::Attack() {
    SetShow(true);
    // Drops the hide left by the previous attack. With an effect time of 5 s and attacks 4 s
    // apart, it would otherwise end the new showing after 1 s. It would also hide saws that have
    // since become permanent.
    CancelInvoke("Deactive");
    if (!forever) Invoke("Deactive", [this] { SetShow(false); }, timeLife());
}

void SawBlade_Attack::Update() {
    delta += speedRotate * engine::Time::deltaTime();
    const float r = Radius();
    for (int i = 0; i < countSaw && i < static_cast<int>(saws.size()); ++i) {
        Saw* saw = saws[static_cast<std::size_t>(i)].Get();
        if (!saw) continue;
        const float angle = delta + VolleyAngles::Radians(static_cast<float>(VolleyAngles::Ring(i, countSaw)));
        const engine::Vector3 out(r * std::cos(angle), r * std::sin(angle), 0.0f);
        saw->transform().SetLocalPosition(out);
        // Turns the saw's x axis outward: at a quarter turn out is (0, r), so the saw is rotated
        // by 90 degrees.
        saw->transform().SetLocalRotation(engine::Quaternion::FromToRotation(engine::Vector3::right, out));
    }
}
