/*
 * Keeps one record per template name, holding the builder and the prototype it made, and builds
 * each prototype on demand. Registering only stores the builder; Root runs it on first use, keeps
 * the result in the record and returns it for as long as the object lives. A TemplateRef is a bare
 * pointer to its record, so a second registration of a name edits the record in place.
 */
#include "engine/assets/Templates.h"

#include <map>
#include <memory>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"

namespace engine {

struct TemplateRecord {
    std::string name;
    TemplateBuilder builder;
    Ref<GameObject> prototype;
};

namespace {

// The map owns records through unique_ptr, so a record's address holds while others are added.
std::map<std::string, std::unique_ptr<TemplateRecord>, std::less<>>& Records() {
    static std::map<std::string, std::unique_ptr<TemplateRecord>, std::less<>> records;
    return records;
}

}  // namespace

const std::string& TemplateRef::name() const {
    static const std::string empty;
    return record_ ? record_->name : empty;
}

GameObject* TemplateRef::Root() const {
    if (!record_) return nullptr;
    if (GameObject* p = record_->prototype.Get()) return p;
    SceneManager& sm = SceneManager::Current();
    // The builder's objects are created in the pushed target, the dormant scene. Catching the
    // exception lets the matching PopTarget run after a throw too.
    sm.PushTarget(sm.dormant());
    GameObject* root = nullptr;
    try {
        root = &record_->builder();
    } catch (const std::exception& e) {
        LogError("template '{}' builder threw: {}", record_->name, e.what());
    }
    sm.PopTarget();
    if (!root) root = &GameObject::Create(record_->name + " (broken)");
    if (!root->scene().IsDormant()) {
        LogError("template '{}' builder returned '{}', which is not the prototype it built", record_->name,
                 root->Path());
    }
    record_->prototype = Ref<GameObject>(root);
    return root;
}

void Templates::Register(const std::string& name, TemplateBuilder builder) {
    auto& r = Records();
    auto it = r.find(name);
    if (it != r.end()) {
        // Keep the record (refs point at it); a new builder takes effect on the next build.
        it->second->builder = std::move(builder);
        // Dropping the prototype makes the next Root call run the new builder.
        it->second->prototype = nullptr;
        return;
    }
    r.emplace(name, std::make_unique<TemplateRecord>(TemplateRecord{name, std::move(builder), {}}));
}

TemplateRef Templates::Get(const std::string& name) {
    auto& r = Records();
    auto it = r.find(name);
    if (it == r.end()) {
        LogErrorOnce("template:" + name, "no template named '{}'", name);
        return {};
    }
    return TemplateRef(it->second.get());
}

bool Templates::Contains(const std::string& name) { return Records().count(name) != 0; }

// Destroys the records, so a TemplateRef taken earlier must not be used afterwards.
void Templates::Clear() { Records().clear(); }

}  // namespace engine
