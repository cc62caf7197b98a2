/*
 * Turns time spent in a vehicle's ring into a place in the train. A trigger entry records the
 * hero's head and shows the loader, Update adds up the time, and Hitch joins the car once it is
 * full; leaving the ring or going inactive drops the head through StopCharge. `hero` marks a
 * charge in progress and `used` shuts the ring after hitching.
 */
#include "arsenal/vehicles/Vehicle_Charge.h"

#include "arsenal/vehicles/VehicleSpawner.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Knot_Head.h"
#include "core/audio/AudioManager.h"
#include "core/state/GameSetup.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void Vehicle_Charge::Apply(const Def& def) {
    initAwake = def.initAwake;
    loadObj = def.loadObj;
    loader = def.loader;
    trainObj = def.trainObj;
    highlightObj = def.highlightObj;
    helpObj = def.helpObj;
}

void Vehicle_Charge::Awake() {
    // Without initAwake the state and the shown objects stay as they are until something calls
    // Init.
    if (initAwake) Init();
    // The first stage of normal play is where a new player meets the train, so it comes quicker.
    timeLoad = GameSetup::gameMode == GameMode::normal && GameSetup::stageSelected == 1 ? kFirstStageTime : kTime;
}

void Vehicle_Charge::Init() {
    hero = nullptr;
    t = 0.0f;
    SetUsed(false);
    Show(loadObj, false);
    Show(trainObj, false);
}

void Vehicle_Charge::SetUsed(bool value) {
    used = value;
    Show(highlightObj, !value);
    Show(helpObj, !value);
}

void Vehicle_Charge::OnTriggerEnter2D(engine::Collider2D& other) {
    // The first head to enter holds the charge; another one coming in meanwhile neither replaces
    // it nor resets the time.
    if (used || hero) return;
    hero = other.gameObject().GetComponent<Knot_Head>();
    if (!hero) return;
    Show(loadObj, true);
    if (engine::ui::Image* fill = loader.Get()) fill->SetFillAmount(0.0f);
    t = 0.0f;
}

void Vehicle_Charge::OnTriggerExit2D(engine::Collider2D& other) {
    // Other colliders may leave the ring without ending the charge.
    if (used || !hero || &other.gameObject() != &hero->gameObject()) return;
    StopCharge();
}

void Vehicle_Charge::StopCharge() {
    Show(loadObj, false);
    hero = nullptr;
}

void Vehicle_Charge::Update() {
    if (used || !hero) return;
    Knot_Head* head = hero.Get();
    // A hero that falls in the ring leaves play without stepping out of it.
    if (!head || !head->gameObject().activeInHierarchy()) {
        StopCharge();
        return;
    }
    if (t < timeLoad) {
        t += engine::Time::deltaTime();
        // With a timeLoad of 4, one second in the ring fills a quarter. The last step may pass 1
        // slightly, and hitching follows on the next Update.
        if (engine::ui::Image* fill = loader.Get()) fill->SetFillAmount(t / timeLoad);
        return;
    }
    Hitch(*head);
}

void Vehicle_Charge::Hitch(Knot_Head& head) {
    head.AddKnot(gameObject());
    AudioManager::PlaySoundStatic("heal");
    if (auto* hub = GetComponent<ObjectInit>()) hub->InitObject();
    hero = nullptr;
    // From here Update and both triggers return at once, so the car cannot be added twice, until
    // Init or SetUsed opens the ring again.
    SetUsed(true);
    Show(loadObj, false);
    Show(trainObj, true);
    if (VehicleSpawner* spawner = VehicleSpawner::Instance.Get()) spawner->RemoveVehicle(gameObject());
}
