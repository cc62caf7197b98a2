/*
 * Collects the object's moves once in Awake and runs the loop that picks among them. Each set-up
 * restarts that loop, which waits out the entrance delay, gathers the moves that are ready, starts
 * one and sleeps for the time it returned.
 */
#include "opponents/bosses/Boss_Controller.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"

void Boss_Controller::Awake() {
    data = GetComponent<Base_Data>();
    std::vector<IBossAction*> found;
    gameObject().GetComponents(found);
    actions_->clear();
    for (IBossAction* action : found) {
        if (auto* component = dynamic_cast<engine::Component*>(action)) actions_->emplace_back(component);
    }
}

std::vector<IBossAction*> Boss_Controller::Actions() const {
    std::vector<IBossAction*> out;
    for (const auto& ref : *actions_) {
        if (auto* action = dynamic_cast<IBossAction*>(ref.Get())) out.push_back(action);
    }
    return out;
}

void Boss_Controller::OnObjectInited() {
    // A loop left over from an earlier life would go on choosing moves beside the new one.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

void Boss_Controller::OnObjectDestroyed() { isLast = false; }

engine::Routine Boss_Controller::IEAction() {
    visible = false;
    co_await engine::WaitForSeconds(timeDelay);
    visible = true;
    while (true) {
        co_await engine::WaitUntil([this] { return data && data->isLife(); });
        std::vector<engine::Component*> ready;
        for (const auto& ref : *actions_) {
            auto* action = dynamic_cast<IBossAction*>(ref.Get());
            if (action && action->CanAction()) ready.push_back(ref.Get());
        }
        if (ready.empty()) {
            co_await engine::WaitForSeconds(0.5f);
            continue;
        }
        // With A and B ready and A played last, only B remains; with A alone it stays and repeats.
        if (ready.size() > 1 && actionCurrent) {
            auto last = std::find(ready.begin(), ready.end(), actionCurrent.Get());
            if (last != ready.end()) ready.erase(last);
        }
        engine::Component* chosen = ready[engine::Random::Range(0, static_cast<int>(ready.size()))];
        actionCurrent = chosen;
        const float wait = dynamic_cast<IBossAction*>(chosen)->Action();
        if (wait > 0.0f) {
            co_await engine::WaitForSeconds(wait);
        } else {
            // A move that asks for no wait still gives up one frame, otherwise the loop could spin
            // without ever letting the game advance.
            co_await engine::NextFrame();
        }
    }
}
