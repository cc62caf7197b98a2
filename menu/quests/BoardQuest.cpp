/*
 * Switches between quest tabs and gathers their claim notices. Each tab's QuestGenerator does the
 * quest work; the board asks the generators in list order and links tabs to buttons by object
 * name. Renaming a tab therefore means renaming its button.
 */
#include "menu/quests/BoardQuest.h"

#include "core/events/EventDispatcher.h"
#include "engine/object/GameObject.h"
#include "menu/quests/ButtonTab.h"
#include "menu/quests/QuestGenerator.h"

namespace {

QuestGenerator* GeneratorOf(const engine::Ref<engine::GameObject>& tab) {
    engine::GameObject* object = tab.Get();
    return object ? object->GetComponent<QuestGenerator>() : nullptr;
}

}  // namespace

void BoardQuest::OnBegin() {
    for (const auto& tab : tabs) {
        QuestGenerator* generator = GeneratorOf(tab);
        // The first match wins. Without one, SelectTab is not called and the tabs keep their
        // state.
        if (generator && generator->HasQuestClaimable()) {
            SelectTab(tab->name);
            break;
        }
    }
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void BoardQuest::SelectTab(std::string_view name) {
    for (const auto& tab : tabs) {
        engine::GameObject* object = tab.Get();
        if (!object) continue;
        // The tab is activated before its generator begins; a name that matches no tab hides them
        // all.
        object->SetActive(object->name == name);
        if (object->name == name) {
            if (QuestGenerator* generator = GeneratorOf(tab)) generator->OnBegin();
        }
    }
    // A tab named "Daily" lights the button "ButtonTabDaily" and turns the others off.
    const std::string selected = "ButtonTab" + std::string(name);
    for (const auto& ref : buttonTabs) {
        if (ButtonTab* button = ref.Get()) button->Activate(button->gameObject().name == selected);
    }
}

bool BoardQuest::NoticeActivate() {
    for (const auto& tab : tabs) {
        // One tab with a notice is enough, so the search stops there.
        if (QuestGenerator* generator = GeneratorOf(tab); generator && generator->NoticeActivate()) return true;
    }
    return false;
}

void BoardQuest::PingClaim() {
    for (const auto& tab : tabs) {
        if (QuestGenerator* generator = GeneratorOf(tab)) generator->PingClaim();
    }
}
