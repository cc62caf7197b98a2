#pragma once
// Named templates. A template is a builder run once, on first use, into a dormant prototype: it
// belongs to no scene, runs no hooks, joins neither physics nor rendering and is never found by
// lookups. Every Instantiate copies the prototype, so a field changed on it at run time reaches
// every later copy. Builders are registered explicitly (content/ does it), never by static
// initialisers.
//
//     Templates::Register("Bullet", [] () -> GameObject& {
//         auto& root = GameObject::Create("Bullet");
//         root.AddComponent<BulletMotor>({.speed = 12});
//         return root;
//     });
//     GameObject& b = Instantiate(Templates::Get("Bullet"), muzzle, Quaternion::identity);
#include <functional>
#include <string>

namespace engine {

class GameObject;
struct TemplateRecord;

using TemplateBuilder = std::function<GameObject&()>;

// Compares by identity, so pools can key on it. Assets never unload, so a TemplateRef stays valid
// for the process; its prototype is rebuilt if the runtime that held it went away.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const TemplateRef&) const = default;
    auto operator<=>(const TemplateRef& o) const = default;
    const std::string& name() const;
    // The mutable prototype (built on first use); null for an empty ref.
    GameObject* Root() const;

private:
    friend class Templates;
    explicit TemplateRef(TemplateRecord* r) : record_(r) {}
    TemplateRecord* record_ = nullptr;
};

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    // An unknown name logs an error and gives an empty ref.
    static TemplateRef Get(const std::string& name);
    static bool Contains(const std::string& name);
    static void Clear();
};

}  // namespace engine
