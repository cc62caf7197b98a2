#include "core/visual/ObjectRenderer.h"

#include "engine/assets/Instantiate.h"
#include "engine/math/Vector3.h"

namespace {
void SetLayerAll(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerAll(t.GetChild(i), layer);
}
}  // namespace

void ObjectRenderer::SetTemplate(const engine::TemplateRef& prefab) {
    template_ = prefab;
    if (engine::GameObject* old = copy_->Get()) {
        // Out of the hierarchy now: the next copy must not meet it in child lookups this frame.
        old->SetActive(false);
        engine::Destroy(*old);
    }
    *copy_ = nullptr;
    if (!prefab) return;
    engine::GameObject& made = engine::Instantiate(prefab, &transform());
    made.transform().SetLocalPosition(engine::Vector3::zero);
    made.transform().SetLocalScale(engine::Vector3::one);
    SetLayerAll(made.transform(), gameObject().layer());
    *copy_ = made;
}
