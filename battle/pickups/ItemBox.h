#pragma once
// A breakable crate. A hit breaks it into one weighted pickup (and now and then a piece of
// equipment); it stands again some time after its drops have been collected, a little off its old
// place, and never while a boss fight runs.
#include <vector>

#include "battle/damage/IDamageable.h"
#include "battle/damage/IVisible.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Tracked.h"
#include "engine/physics/Collider2D.h"
#include "engine/sequence/Routine.h"

// A row of a crate's drop table.
struct ItemSpawn {
    engine::TemplateRef source;
    int percentage = 100;
};

// Tracked: the automatic player looks the map's crates up every two seconds.
class ItemBox : public engine::Behaviour, public IDamageable, public IVisible, public engine::Tracked<ItemBox> {
public:
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::Collider2D> col;
    engine::TemplateRef explosiveSource;
    engine::TemplateRef equipmentItemSource;
    std::vector<ItemSpawn> itemsSource;
    float timeReload = 50.0f;
    bool activate = true;
    // The drops nobody has collected yet.
    std::vector<engine::Ref<engine::GameObject>> items;

    void Awake() override;

    void TakeDamage(Damager* damager) override;
    bool IsVisible() const override;
    void Activate(bool value);
    void SpawnItem();
    // Null when the table is empty or weighs nothing.
    const ItemSpawn* GetItem() const;

private:
    engine::Routine IEReturn(float t);
};
