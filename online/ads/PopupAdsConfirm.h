#pragma once
// The countdown shown before every rewarded video. Its animation counts down through SetCount
// ("SetCount" events carry the count); at 0 it starts the video and hides itself. The close
// button lets the player decline: the video is then never started.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class PopupAdsConfirm : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countText;
    // Kept after use; the next confirmation replaces it.
    std::function<void()> callback;

    void Confirm(std::function<void()> action) { callback = std::move(action); }
    void SetCount(int count);
    // The close button.
    void OnClickClose();

    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};
