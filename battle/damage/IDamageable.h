#pragma once
// Whatever a hit can land on. The packet is the attacker's and lives only for the call: a
// receiver may change it in place but keeps no reference to it. A null packet is ignored.
class Damager;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(Damager* damager) = 0;
};
