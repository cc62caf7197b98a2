/*
 * Creates the animated hand of the menu tutorial and a director object whose components each deal
 * with one group of hints. BuildMenuTutorial finds the buttons by their paths under the canvas and
 * gives the same hand to all the handles. A path that is not found is logged and leaves a null
 * pointer in its handle, so the whole menu has to be built before this runs.
 */
#include "content/menu/TutorialLayout.h"

#include "battle/tutorial/Hand.h"
#include "content/menu/MenuWidgets.h"
#include "content/play/StageWidgets.h"
#include "core/helpers/UIActivateTutorial.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "menu/tutorial/GameMenu_Tutorial_DroneHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_EquipmentHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_HeroHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_ProfileHandle.h"
#include "menu/tutorial/GameMenu_Tutorial_Stage.h"
#include "menu/tutorial/GameMenu_Tutorial_StageHandle.h"

using namespace engine;

namespace content::menu {
namespace {

// Above the lifted button.
constexpr int kHandLayer = 4;

// The paths repeat the node names given by the menu's other builders, so renaming or moving a node
// there breaks a hint, and the log tells which path. Returning null instead of stopping lets the
// remaining buttons still be wired.
GameObject* At(GameObject& canvas, const char* path) {
    Transform* found = canvas.transform().Find(path);
    if (!found) LogError("menu tutorial: no '{}' to point at", path);
    return found ? &found->gameObject() : nullptr;
}

Hand& MakeHand(GameObject& canvas) {
    // Comes before the nodes below because they name the stage's assets, the "stage_hand" sprite
    // and the "hand" skeleton.
    play::RegisterStageAssets();
    // Created inactive, so the hand stays out of sight until it is activated.
    GameObject& handObj = Place("Hand", canvas, {0.5f, 0.5f}, {0, 0}, {90, 130}, false);
    // The figure is a child with an offset of its own: the hand is moved by the outer node, while
    // this offset sets where the drawing lies relative to it.
    GameObject& figure = Place("Skeleton", handObj, {0.5f, 1.0f}, {20, -40}, {90, 130});
    Paint(figure, Color::white, "stage_hand").raycastTarget = false;
    auto& skeleton = figure.AddComponent<UiSkeleton>({.skeletonData = "hand", .animationName = "", .loop = false});
    auto& hand = handObj.AddComponent<Hand>({.stateDown = "down", .stateUp = "up", .panel = nullptr});
    hand.anim = &skeleton;
    UIActivateTutorial::SetLayer(handObj, kHandLayer);
    return hand;
}

}  // namespace

void BuildMenuTutorial(GameObject& canvas) {
    Hand& hand = MakeHand(canvas);
    // Not placed under the canvas, as it carries logic and has nothing to draw.
    GameObject& director = GameObject::Create("GameMenu_Tutorial");

    auto& heroes = director.AddComponent<GameMenu_Tutorial_HeroHandle>();
    heroes.hand = &hand;
    heroes.buttonHero = At(canvas, "MenuBar/ButtonHeroes");
    heroes.buttonUpgrade = At(canvas, "Tabs/TabHeroes/PageHeroes/ButtonUpgrade");
    heroes.buttonUpgradeDamage = At(canvas, "Boards/BoardHeroInfomation/Panel/TreeDamage/ButtonUpgrade");

    auto& stages = director.AddComponent<GameMenu_Tutorial_StageHandle>();
    stages.hand = &hand;
    stages.buttonMap = At(canvas, "MenuBar/ButtonMap");
    stages.buttonPlay = At(canvas, "Boards/BoardSelectLevel/Panel/ButtonPlay");

    auto& drones = director.AddComponent<GameMenu_Tutorial_DroneHandle>();
    drones.hand = &hand;
    // Takes the pointer found for the heroes, as the equipment handle does too, so a missing
    // button is logged once and not three times.
    drones.buttonHero = heroes.buttonHero;
    drones.buttonTabDrone = At(canvas, "Tabs/TabHeroes/PageBar/ButtonPageDrones");
    drones.buttonSelectDrone = At(canvas, "Boards/BoardDroneInfomation/Panel/ButtonSelect");

    auto& equipment = director.AddComponent<GameMenu_Tutorial_EquipmentHandle>();
    equipment.hand = &hand;
    equipment.buttonHero = heroes.buttonHero;
    equipment.buttonTabEquipment = At(canvas, "Tabs/TabHeroes/PageBar/ButtonPageEquipment");
    equipment.buttonSelectEquipment = At(canvas, "Boards/BoardEquipmentInfomation/Panel/ButtonSelect");

    auto& profile = director.AddComponent<GameMenu_Tutorial_ProfileHandle>();
    profile.hand = &hand;
    profile.buttonProfile = At(canvas, "Header/ButtonProfile");
    profile.buttonBackup = At(canvas, "Boards/BoardProfile/Panel/BackupPanel/ButtonBackup");

    // Added after the five handles, so they are already on the director when it arrives. It is
    // given no pointers to them.
    director.AddComponent<GameMenu_Tutorial_Stage>();
}

}  // namespace content::menu
