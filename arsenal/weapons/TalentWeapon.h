#pragma once
// The shape every weapon that a talent adds shares: it sleeps (`activate` false) until its talent
// is taken, then reads its table at the talent's level - 1 on every new level. The table is
// fetched by the weapon's own TalentID when the object is created and kept only when it is of the
// expected kind. The wait between attacks and the effect time come from the table unless a
// weapon overrides them, and each packet is a copy of the base packet times a ratio.
#include <any>

#include "arsenal/weapons/Weapon_Attack.h"
#include "core/events/EventDispatcher.h"
#include "engine/object/GameObject.h"

template <typename Database, TalentID Own>
class TalentWeapon : public Weapon_Attack {
public:
    static constexpr TalentID kTalent = Own;

    bool activate = false;
    const Database* database = nullptr;

    bool active() const override { return activate; }
    float timeAttack() const override { return TableTimeAttack(database); }
    float timeLife() const override { return TableTimeLife(database); }

    void Awake() override {
        Weapon_Attack::Awake();
        database = FetchTalent<Database>(Own);
        if (!database) engine::LogError("'{}' has no table of its talent {}; it never wakes", gameObject().name, static_cast<int>(Own));
    }
    void Start() override {
        Weapon_Attack::Start();
        EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) {
            if (const auto level = OwnTalentLevel(argument, Own); level && database) OnLevel(*level);
            OnAnyTalent();
        });
        SetActivate(false);
    }

protected:
    TalentWeapon() = default;
    TalentWeapon(const TalentWeapon&) = default;

    // The talent reached `level` (1 to 6).
    virtual void OnLevel(int level) = 0;
    // After every talent change, whichever the talent.
    virtual void OnAnyTalent() {}
    virtual void SetActivate(bool value) { activate = value; }
    // A copy of the base packet, its damage times `ratio`.
    Damager Packet(float ratio) {
        Damager packet = Weapon_Attack::damager().Clone();
        packet.damage *= ratio;
        return packet;
    }
    // The level's entry of a per-level list into `out`; a short list leaves `out` as it was.
    template <typename T, typename U>
    static void Read(const std::vector<T>& list, int level, U& out) {
        if (auto v = PerLevel(list, level)) out = static_cast<U>(*v);
    }
};
