#pragma once
// A boss move whose template lacks a part it needs (a muzzle, a projectile template, a skeleton)
// fires nothing and says so once, naming the boss and the move, instead of reading past what the
// template gave it.
#include <string>
#include <string_view>

namespace engine {
class Component;
}

class BossSetUp {
public:
    // One error per boss, move and part.
    static void Error(const engine::Component& move, std::string_view part);
    // `present`, after reporting the part when it is missing.
    static bool Has(const engine::Component& move, bool present, std::string_view part) {
        if (!present) Error(move, part);
        return present;
    }
    // The move's class name, as the templates' authors know it.
    static std::string MoveName(const engine::Component& move);
};
