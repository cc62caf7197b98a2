/*
 * Leads the player to raise skill 1 of the selected hero above level 0, with a text bubble beside
 * the first hint. IEUpgrade awaits its hints in order, and DamageRaised is both the gate that
 * skips the whole step and the condition that ends the last hint.
 */
#include "menu/tutorial/GameMenu_Tutorial_HeroHandle.h"

#include "core/state/GameSetup.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"

namespace {
constexpr int kTabHeroes = 1;

bool DamageRaised(HeroID hero) {
    // A hero without a table counts as raised, so the step is skipped instead of waiting for a
    // level that cannot be read.
    const HeroDatabase* table = ResourcesData::GetHeroDatabase(hero);
    return !table || table->GetLevelSkill(1) > 0;
}
}  // namespace

engine::Coroutine GameMenu_Tutorial_HeroHandle::Upgrade() { return StartCoroutine(IEUpgrade()); }

engine::Routine GameMenu_Tutorial_HeroHandle::IEUpgrade() {
    // Read once: the last hint keeps testing this hero even if the selection changes on the way.
    const HeroID hero = GameSetup::heroSelected();
    if (DamageRaised(hero)) co_return;
    engine::GameObject* heroButton = buttonHero.Get();
    if (heroButton) {
        const engine::Ref<engine::GameObject> description = OpenDescription(
            heroButton->transform().position() + engine::Vector3(0, 4, 0), "notice_upgrade_hero_tutorial");
        co_await HintButton(*heroButton, [] { return IsMenuTabSelected(kTabHeroes); });
        LowerDescription(description);
    }
    if (engine::GameObject* details = buttonUpgrade.Get()) {
        co_await HintButton(*details, [] { return IsBoardOpen("BoardHeroInfomation"); });
    }
    if (engine::GameObject* damage = buttonUpgradeDamage.Get()) {
        co_await HintButton(*damage, [hero] { return DamageRaised(hero); });
    }
}
