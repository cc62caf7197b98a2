#pragma once
// The scene's pools: copies of templates handed out on demand and taken back when switched off.
// Templates in `sources` can also be asked for by name. Every fetch is static and gives null when
// the scene has no manager, the template is empty or the name is not registered, so callers skip
// what they wanted to show rather than crash.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/PoolingObject.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PoolingManager : public engine::Behaviour {
public:
    struct Def {
        std::vector<engine::TemplateRef> sources;
    };
    void Apply(const Def& def) { sources = def.sources; }

    static inline engine::Ref<PoolingManager> Instance;

    // Templates the scene lets code fetch by name (the template's name; names must be unique).
    std::vector<engine::TemplateRef> sources;

    // Copies come back active, with local scale 1. The plain forms leave a reused copy where it
    // was; a new one stands where the template puts it.
    static engine::GameObject* GetObjectPooled(const engine::TemplateRef& source);
    static engine::GameObject* GetObjectPooled(const engine::TemplateRef& source, const engine::Vector3& position);
    // Under the parent at local position 0 and local scale 1; a null parent means the scene root.
    static engine::GameObject* GetObjectPooled(const engine::TemplateRef& source, engine::Transform* parent);
    static engine::GameObject* GetObjectPooled(std::string_view name);
    static engine::GameObject* GetObjectPooled(std::string_view name, const engine::Vector3& position);
    static engine::GameObject* GetObjectPooled(std::string_view name, engine::Transform* parent);

    // How many copies of the template this manager has made, and how many are idle: the largest
    // number ever in use at once is what a scene's warm-up should make.
    int CopiesMade(const engine::TemplateRef& source) const;
    int IdleCount(const engine::TemplateRef& source) const;
    // The copies made of every template: it grows only when some pool reaches a new peak.
    long long CopiesMadeOfAll() const;
    // Every template some copy has been asked of so far, in the pools' own order.
    std::vector<engine::TemplateRef> PooledTemplates() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Fetch(const engine::TemplateRef& source);
    engine::TemplateRef Source(std::string_view name) const;

    engine::NotCopied<std::map<std::string, engine::TemplateRef, std::less<>>> dicSource_;
    engine::NotCopied<std::map<engine::TemplateRef, std::shared_ptr<ObjectPool>>> dic_;
};
