#pragma once
// A reward: some gold, gems, a hero, a drone or a piece of equipment. Gift assets are the
// designers' definitions; packs and reward lists hand out copies with their own counts, so
// granting a gift never changes an asset.
#include "core/tables/NamedTemplate.h"
#include "core/tables/TableReader.h"

#include <memory>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Gift {
public:
    virtual ~Gift() = default;

    // The reward cell the boards show.
    NamedTemplate source;
    int count = 0;

    virtual std::unique_ptr<Gift> Clone() const { return std::make_unique<Gift>(*this); }
    // Grants the reward; a plain gift grants nothing.
    virtual void Use() {}
    // A pooled reward cell under `parent` showing the count; null when the cell cannot be made.
    virtual engine::GameObject* GetObject(engine::Transform* parent) const;

    virtual void ReadFields(const TableReader& in);
};

// Gives a gift kind its own Clone.
template <typename Derived>
class GiftOf : public Gift {
public:
    std::unique_ptr<Gift> Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};
