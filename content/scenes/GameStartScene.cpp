/*
 * Puts a title, a badge and a continue button on a fresh shell, with the start-up controller and
 * the version check as components of the canvas itself. Pressing the button calls Continue on that
 * controller.
 */
#include "content/scenes/GameStartScene.h"

#include "content/scenes/SceneKit.h"
#include "core/startup/GameStart_Controller.h"
#include "core/startup/VersionChecker.h"
#include "engine/scene/SceneRegistry.h"

using namespace engine;

namespace content {

namespace {

void BuildGameStartScene(Scene&) {
    kit::Shell shell = kit::BuildShell();
    GameObject& canvas = *shell.canvas;
    // Made before the button, whose listener holds a reference to it.
    auto& controller = canvas.AddComponent<GameStart_Controller>();
    canvas.AddComponent<VersionChecker>();

    GameObject& title = kit::Box("Title", canvas, {0.5f, 0.5f}, {0, 380}, {1000, 200});
    kit::Localised(title, "start_title", 96, TextAnchor::MiddleCenter, kit::kGold).bold = true;
    GameObject& badge = kit::Box("Badge", canvas, {0.5f, 0.5f}, {0, 60}, {260, 260});
    // A picture only, so it lets touches pass through.
    kit::Paint(badge, Color::white, "ui_badge").raycastTarget = false;
    kit::MakeButton("ButtonContinue", canvas, {0.5f, 0.0f}, {0, 260}, {700, 150}, "start_continue", kit::kGreen)
        .onClick.AddListener(controller, [&controller] { controller.Continue(); });
}

}  // namespace

void RegisterGameStartScene() { SceneRegistry::Register("GameStart", BuildGameStartScene); }

}  // namespace content
