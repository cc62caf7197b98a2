/*
 * Builds a scene from the shared shell, a privacy board placed among its boards, and an object
 * that carries the config loader. The board is made hidden, and its two buttons forward to methods
 * of its own component. Registration only ties this builder to the scene's name.
 */
#include "content/scenes/StartupScene.h"

#include "battle/autoplay/BoardAnswers.h"
#include "content/play/StageWidgets.h"
#include "content/scenes/SceneKit.h"
#include "core/startup/BoardPolicy.h"
#include "core/startup/ConfigLoader.h"
#include "engine/scene/SceneRegistry.h"

using namespace engine;

namespace content {

namespace {

void BuildBoardPolicy(GameObject& boards) {
    GameObject& board = kit::Fill("BoardPolicy", boards, 0, false);
    auto& policy = board.AddComponent<BoardPolicy>();
    kit::Paint(board, kit::kDim);
    GameObject& panel = kit::Box("Panel", board, {0.5f, 0.5f}, {0, 0}, {920, 1100});
    kit::Paint(panel, Color::white, "ui_board");
    kit::Localised(kit::Box("Title", panel, {0.5f, 1.0f}, {0, -50}, {820, 110}), "policy_title", 68).bold = true;
    kit::Localised(kit::Box("Describe", panel, {0.5f, 1.0f}, {0, -190}, {800, 520}), "policy_describe", 46,
                   TextAnchor::UpperCenter);
    kit::MakeButton("ButtonPrivacy", panel, {0.5f, 0.0f}, {0, 230}, {620, 120}, "policy_button_privacy", kit::kBlue)
        .onClick.AddListener(policy, [&policy] { policy.OnClickPrivacyPolicy(); });
    // The automatic answer below finds this button by the path Panel/ButtonContinue, so a change
    // to either name has to be made there too.
    kit::MakeButton("ButtonContinue", panel, {0.5f, 0.0f}, {0, 70}, {620, 130}, "policy_button_continue", kit::kGreen)
        .onClick.AddListener(policy, [&policy] { policy.OnClickContinue(); });
    // The automatic player accepts, as a player who wants to play would.
    BoardAnswers::Register("BoardPolicy", [](GameObject& o) { return play::Press(o, "Panel/ButtonContinue"); });
}

void BuildStartupScene(Scene&) {
    kit::Shell shell = kit::BuildShell();
    BuildBoardPolicy(*shell.boards);
    // Comes last, so that the shell and the board already exist when the loader is added.
    GameObject::Create("ConfigLoader").AddComponent<ConfigLoader>();
}

}  // namespace

void RegisterStartupScene() { SceneRegistry::Register(kStartupScene, BuildStartupScene); }

}  // namespace content
