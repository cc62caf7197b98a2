#pragma once
// The scene's popups: smaller panels over everything, each independent of the others and of the
// boards. Every direct child of this host is a popup, found by its object name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Popup_UIs : public engine::Behaviour {
public:
    static inline engine::Ref<Popup_UIs> Instance;

    // Shows the named popup and gives its component of type T; null, with nothing shown, for a
    // name the scene's host does not know (or without a host).
    template <typename T>
    static T* OpenPopup(std::string_view name) {
        engine::GameObject* popup = Find(name);
        if (!popup) return nullptr;
        popup->SetActive(true);
        return popup->GetComponent<T>();
    }
    static bool IsPopupOpening(std::string_view name);
    static bool IsPopupOpening();
    static engine::GameObject* Find(std::string_view name);

    void Awake() override;
    // Every popup component, shown or not, gets its InitPopup once: the popup itself first, then the
    // objects below it depth first.
    void Start() override;
    void OnDestroy() override;

private:
    engine::NotCopied<std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>> dicPopups_;
    // The popups in child order, the order they are set up in.
    engine::NotCopied<std::vector<engine::Ref<engine::GameObject>>> order_;
};
