#include "engine/ui/UiModule.h"

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

UiModule* UiModule::Get() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<UiModule>() : nullptr;
}

UiModule::PointerState& UiModule::Pointer(int id) {
    for (PointerState& p : pointers_) {
        if (p.id == id) return p;
    }
    pointers_.push_back(PointerState{});
    pointers_.back().id = id;
    return pointers_.back();
}

const UiModule::PointerState* UiModule::FindPointer(int id) const {
    for (const PointerState& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void UiModule::UIEvents() {
    ui::PlaceCanvases();
    samples_.clear();
    if (pointerSource) pointerSource(samples_);
    for (const PointerSample& s : samples_) EventSystem::Process(s);
}

void UiModule::Layout() {
    for (Canvas* c : ui::ActiveRootCanvases()) {
        c->Place();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
    for (Selectable* s : FindObjectsOfType<Selectable>()) s->RefreshTint();
}

void UiModule::OnSceneUnloaded(const std::string&) {
    pointers_.clear();
    selected = nullptr;
}

}  // namespace engine
