/*
 * Builds four talent boards under the host: the offer at a level up, the wheel, the detail list
 * and the summary of held talents. BuildTalentBoards registers the assets, then each builder
 * creates a hidden board, lays out its controls, adds the board component and connects the buttons
 * to that component's methods. Each builder also registers an answer under the board's name, a
 * function that acts on the board without a player and returns whether it did so. The answers
 * capture nothing and fetch the component from the object they are given.
 */
#include <string>
#include <vector>

#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/BoardSummaryTalent.h"
#include "battle/boards/BoardTalentDetail.h"
#include "battle/boards/BoardTalentSpin.h"
#include "battle/boards/Spin.h"
#include "battle/boards/SpinTalentItem.h"
#include "battle/boards/TalentElement.h"
#include "battle/boards/TalentStar.h"
#include "battle/boards/TalentSummaryElementMini.h"
#include "content/play/PlayBoards.h"
#include "content/play/TalentAssets.h"
#include "content/play/TalentWidgets.h"
#include "content/scenes/SceneKit.h"
#include "core/audio/ButtonSounds.h"
#include "engine/assets/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace content::play {
namespace {

// The reference column is 1080 x 1920; boards fill the host and place against its edges.
constexpr int kOfferSlots = 3;
// Also the most talents one run holds.
constexpr int kHeldIcons = 6;
constexpr int kWheelSlots = 8;
constexpr float kWheelRadius = 300.0f;

const Color kBlueVideo = Color::FromRgba32(0x8e44adff);
const Color kRed = Color::FromRgba32(0xd9443dff);

GameObject& BoardRoot(const char* name, GameObject& boards) {
    GameObject& board = kit::Fill(name, boards, 0, false);
    // The dim takes every tap that misses the board's own controls: play is paused behind it.
    kit::Paint(board, kit::kDim);
    return board;
}

Text& Caption(GameObject& o, int size, TextAnchor alignment = TextAnchor::MiddleCenter,
              const Color& color = Color::white) {
    return o.AddComponent<Text>({.fontSize = size, .color = color, .alignment = alignment});
}

// A button whose caption the board writes itself (a price, say), not a keyed text.
Button& PlainButton(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const Color& color, Text*& label) {
    GameObject& o = kit::Box(name, parent, anchor, position, size);
    kit::Paint(o, color, "ui_button");
    Button& button = o.AddComponent<Button>();
    o.AddComponent<ButtonSounds>();
    // The label fills the button with an inset of 12 and goes back through the reference, so the
    // caller can hand it to the component that writes the text.
    label = &Caption(kit::Fill("Label", o, 12), 40);
    label->bold = true;
    return button;
}

GameObject& Title(GameObject& board, const char* key, float y) {
    GameObject& title = kit::Box("Title", board, {0.5f, 1.0f}, {0, y}, {1000, 130});
    Text& text = kit::Localised(title, key, 58, TextAnchor::MiddleCenter, kit::kGold);
    text.bold = true;
    return title;
}

// Builds one row of the offer and wires its buttons to its own TalentElement. Rows hang from the
// top edge with a pitch of 350: index 0 sits at -330, 1 at -680 and 2 at -1030, and a height of
// 320 leaves 30 between them. The element's board pointer is not set here, because the board
// component does not exist yet; Offer fills it in.
TalentElement& OfferSlot(GameObject& board, int index) {
    const std::string name = "Slot" + std::to_string(index + 1);
    GameObject& slot = kit::Box(name.c_str(), board, {0.5f, 1.0f}, {0, -330.0f - 350.0f * static_cast<float>(index)},
                                {980, 320});
    ui::Image& bg = kit::Paint(slot, Color::white, "talent_slot");
    GameObject& frame = kit::Box("Frame", slot, {0.0f, 0.5f}, {30, 10}, {210, 210});
    ui::Image& frameBg = kit::Paint(frame, Color::white, "talent_wheel_slot");
    frameBg.raycastTarget = false;
    GameObject& iconBox = kit::Box("Icon", frame, {0.5f, 0.5f}, {0, 0}, {170, 170});
    ui::Image& icon = kit::Paint(iconBox, Color::white);
    icon.raycastTarget = false;
    GameObject& badge = kit::Box("New", slot, {0.0f, 1.0f}, {18, -14}, {120, 56}, false);
    kit::Paint(badge, Color::white, "talent_badge").raycastTarget = false;
    kit::Localised(badge, "talent_new", 30).bold = true;

    GameObject& nameBox = kit::Box("Name", slot, {0.0f, 1.0f}, {270, -22}, {440, 64});
    Text& nameText = Caption(nameBox, 46, TextAnchor::MiddleLeft, kit::kGold);
    nameText.bold = true;
    GameObject& stars = kit::Box("Stars", slot, {0.0f, 1.0f}, {270, -96}, {400, 56});
    TalentStar& row = StarRow(stars, 48.0f);
    GameObject& describeBox = kit::Box("Describe", slot, {0.0f, 0.0f}, {270, 22}, {440, 150});
    Text& describeText = Caption(describeBox, 32, TextAnchor::UpperLeft);
    // Best fit lets a long description shrink from 32 to no less than 22 to stay in its box.
    describeText.resizeTextForBestFit = true;
    describeText.resizeTextMinSize = 22;

    Button& select = kit::MakeButton("ButtonSelect", slot, {1.0f, 0.5f}, {-26, 0}, {230, 140}, "talent_select",
                                     kit::kGreen);
    // The select button, this label and the video button share one rectangle, so only one of them
    // can be read at a time. The label starts hidden, and the element below is given all three.
    GameObject& selected = kit::Box("Selected", slot, {1.0f, 0.5f}, {-26, 0}, {230, 140}, false);
    kit::Localised(selected, "talent_selected", 44, TextAnchor::MiddleCenter, kit::kGold).bold = true;
    Button& video = kit::MakeButton("ButtonWatchVideo", slot, {1.0f, 0.5f}, {-26, 0}, {230, 140},
                                    "talent_watch_video", kBlueVideo);

    auto& element = slot.AddComponent<TalentElement>({.nameText = &nameText,
                                                      .describeText = &describeText,
                                                      .icon = &icon,
                                                      .star = &row,
                                                      .buttonSelect = &select,
                                                      .selectedObj = &selected,
                                                      .buttonWatchVideo = &video,
                                                      .bgs = {&bg, &frameBg},
                                                      .newObj = &badge});
    select.onClick.AddListener(element, [&element] { element.Select(); });
    video.onClick.AddListener(element, [&element] { element.WatchVideo(); });
    return element;
}

// Works from the inside out: slots, held icons and buttons come first because the board component
// takes pointers to them when it is added. The link back from each slot to the board can only be
// made after that.
void Offer(GameObject& boards) {
    GameObject& board = BoardRoot(BoardSelectTalent::kBoardName, boards);
    auto& group = board.AddComponent<CanvasGroup>();
    Title(board, "talent_level_up", -150);

    std::vector<TalentElement*> slots;
    for (int i = 0; i < kOfferSlots; ++i) slots.push_back(&OfferSlot(board, i));

    GameObject& held = kit::Box("Held", board, {0.5f, 0.0f}, {0, 350}, {980, 190});
    kit::Paint(held, kit::kBoard, "ui_board").raycastTarget = false;
    kit::Localised(kit::Box("Caption", held, {0.5f, 1.0f}, {0, -6}, {900, 50}), "talent_held", 34,
                   TextAnchor::MiddleCenter, kit::kGrey);
    std::vector<TalentSummaryElementMini*> minis;
    const float pitch = 150.0f;
    for (int i = 0; i < kHeldIcons; ++i) {
        const std::string name = "Held" + std::to_string(i + 1);
        // Centres the row: with six icons the offsets run from 150 * (0 - 2.5) = -375 to 150 * (5
        // - 2.5) = 375. Icons 120 wide leave 30 between neighbours.
        const float x = pitch * (static_cast<float>(i) - (kHeldIcons - 1) * 0.5f);
        GameObject& mini = kit::Box(name.c_str(), held, {0.5f, 0.0f}, {x, 14}, {120, 120}, false);
        ui::Image& preview = kit::Paint(mini, Color::white);
        preview.raycastTarget = false;
        minis.push_back(&mini.AddComponent<TalentSummaryElementMini>({.preview = &preview}));
    }

    Button& rerollAds = kit::MakeButton("ButtonRerollAds", board, {0.5f, 0.0f}, {-240, 140}, {420, 170},
                                        "talent_reroll_ads", kBlueVideo);
    Text* price = nullptr;
    Button& rerollGem = PlainButton("ButtonRerollCrystal", board, {0.5f, 0.0f}, {240, 140}, {420, 170}, kit::kBlue,
                                    price);
    // Sits in the middle of the strip that holds the two reroll buttons and overlaps both: it
    // spans -240 to 240, while they span -450 to -30 and 30 to 450. Shown together with them, it
    // would share their space.
    Button& next = kit::MakeButton("ButtonContinue", board, {0.5f, 0.0f}, {0, 140}, {480, 170}, "talent_continue",
                                   kit::kGreen);

    auto& offer = board.AddComponent<BoardSelectTalent>({.elements = slots,
                                                         .talentSummaryElements = minis,
                                                         .buttonRerollAds = &rerollAds,
                                                         .buttonRerollCrystal = &rerollGem,
                                                         .buttonContinue = &next,
                                                         .priceRerollText = price,
                                                         .canvasGroup = &group});
    for (TalentElement* slot : slots) slot->board = &offer;
    rerollAds.onClick.AddListener(offer, [&offer] { offer.RerollByAds(); });
    rerollGem.onClick.AddListener(offer, [&offer] { offer.RerollByGem(); });
    // The heal on continue is what the upgrade that heals on a pick pays for.
    next.onClick.AddListener(offer, [&offer] { offer.CloseDelay(); });

    // Finishing an offer takes two answers: one picks a talent, and a later one presses continue
    // once hasSelected is true. It returns false, having pressed nothing, when the component is
    // absent, the canvas group is not interactable or there is no button to press.
    BoardAnswers::Register(BoardSelectTalent::kBoardName, [](GameObject& o) {
        auto* answer = o.GetComponent<BoardSelectTalent>();
        if (!answer) return false;
        if (answer->canvasGroup && !answer->canvasGroup->interactable) return false;
        if (answer->hasSelected()) {
            Button* button = answer->ButtonContinue();
            if (!button) return false;
            button->Click();
            return true;
        }
        for (const auto& element : answer->elements) {
            TalentElement* slot = element.Get();
            Button* button = slot ? slot->ButtonSelect() : nullptr;
            // Slots are tried in order from the top, and one whose select button is hidden is
            // passed over. Only one is clicked per call.
            if (!button || !button->gameObject().activeInHierarchy()) continue;
            button->Click();
            return true;
        }
        return false;
    });
}

// The spin component is made before the slots and the board component after them: each item needs
// the spin, and the board needs both.
void Wheel(GameObject& boards) {
    GameObject& board = BoardRoot(BoardTalentSpin::kBoardName, boards);
    Title(board, "talent_wheel_title", -220);
    GameObject& wheel = kit::Box("Wheel", board, {0.5f, 0.5f}, {0, 120}, {820, 820});
    kit::Paint(wheel, Color::white, "talent_wheel").raycastTarget = false;
    GameObject& pointer = kit::Box("Pointer", wheel, {0.5f, 0.5f}, {0, 0}, {90, 300});
    // Turns about the wheel's centre.
    kit::RectOf(pointer).pivot = {0.5f, 0.1f};
    // Puts the pivot, not the middle of the picture, on the wheel's centre. With a height of 300
    // and a pivot at 0.1, 30 units lie below the centre and 270 above, so the pointer swings like
    // a clock hand.
    kit::RectOf(pointer).SetAnchoredPosition({0, 0});
    kit::Paint(pointer, Color::white, "talent_pointer").raycastTarget = false;
    auto& spin = wheel.AddComponent<Spin>({.pointer = &pointer.transform()});

    std::vector<SpinTalentItem*> items;
    for (int i = 0; i < kWheelSlots; ++i) {
        const std::string name = "Item" + std::to_string(i + 1);
        // Counter-clockwise from the top, half a segment off it.
        const float degrees = (360.0f / kWheelSlots) * (static_cast<float>(i) + 0.5f);
        const float radians = degrees * Mathf::Deg2Rad;
        // The angle is measured from the top, so sine gives x and cosine gives y; the minus sign
        // makes growing angles turn left. At 22.5 degrees the slot lands at about (-115, 277).
        const Vector2 at{-kWheelRadius * Mathf::Sin(radians), kWheelRadius * Mathf::Cos(radians)};
        GameObject& slot = kit::Box(name.c_str(), wheel, {0.5f, 0.5f}, at, {190, 190});
        kit::Paint(slot, Color::white, "talent_wheel_slot").raycastTarget = false;
        GameObject& glow = kit::Box("Active", slot, {0.5f, 0.5f}, {0, 0}, {220, 220}, false);
        kit::Paint(glow, Color::white, "talent_wheel_glow").raycastTarget = false;
        GameObject& preview = kit::Box("Preview", slot, {0.5f, 0.5f}, {0, 0}, {150, 150});
        ui::Image& picture = kit::Paint(preview, Color::white);
        picture.raycastTarget = false;
        GameObject& mark = kit::Box("Select", slot, {0.5f, 0.5f}, {0, 0}, {230, 230}, false);
        kit::Paint(mark, Color::white, "talent_wheel_mark").raycastTarget = false;
        auto& item = slot.AddComponent<SpinTalentItem>(
            {.preview = &picture, .activeObj = &glow, .selectObj = &mark, .spin = &spin});
        item.GetAngle();
        items.push_back(&item);
    }
    auto& spinBoard = board.AddComponent<BoardTalentSpin>({.spin = &spin, .items = items});
    kit::MakeButton("ButtonSkip", board, {0.5f, 0.0f}, {0, 220}, {420, 160}, "talent_skip", kit::kGrey)
        .onClick.AddListener(spinBoard, [&spinBoard] { spinBoard.Skip(); });

    BoardAnswers::Register(BoardTalentSpin::kBoardName, [](GameObject& o) {
        auto* answer = o.GetComponent<BoardTalentSpin>();
        if (!answer) return false;
        answer->Skip();
        return true;
    });
}

// No cells are made here: the board gets a cell template and the parent to put cells under, and
// the layout group stacks them from the top with 14 between. The cell's name must already be
// registered when Templates::Get asks for it.
void Detail(GameObject& boards) {
    GameObject& board = BoardRoot(BoardTalentDetail::kBoardName, boards);
    Title(board, "talent_detail_title", -200);
    GameObject& list = kit::Box("List", board, {0.5f, 1.0f}, {0, -360}, {960, 1250});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.childAlignment = TextAnchor::UpperCenter;
    auto& detail = board.AddComponent<BoardTalentDetail>();
    detail.items.source = Templates::Get(kTalentDetailCell);
    detail.items.parent = &list.transform();
    kit::MakeButton("ButtonClose", board, {0.5f, 0.0f}, {0, 180}, {480, 170}, "talent_continue", kit::kGreen)
        .onClick.AddListener(detail, [&detail] { detail.Close(); });

    BoardAnswers::Register(BoardTalentDetail::kBoardName, [](GameObject& o) {
        auto* answer = o.GetComponent<BoardTalentDetail>();
        // Returns false while the board reports that it is revealing, so the automatic answer does
        // not cut that short.
        if (!answer || answer->revealing()) return false;
        answer->Close();
        return true;
    });
}

// Takes a cell template and a parent like the detail board, but lays the cells out in a grid. The
// title is a plain caption and not a keyed one; the component holds the text so that it can write
// it.
void Summary(GameObject& boards) {
    GameObject& board = BoardRoot(BoardSummaryTalent::kBoardName, boards);
    GameObject& title = kit::Box("Title", board, {0.5f, 1.0f}, {0, -200}, {960, 130});
    Text& titleText = Caption(title, 66, TextAnchor::MiddleCenter, kit::kGold);
    titleText.bold = true;
    GameObject& panel = kit::Box("Talents", board, {0.5f, 1.0f}, {0, -380}, {980, 900});
    kit::Paint(panel, kit::kBoard, "ui_board").raycastTarget = false;
    kit::Localised(kit::Box("Caption", panel, {0.5f, 1.0f}, {0, -14}, {900, 60}), "talent_held", 40,
                   TextAnchor::MiddleCenter, kit::kGrey);
    GameObject& grid = kit::Box("Grid", panel, {0.5f, 1.0f}, {0, -100}, {920, 780});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.cellSize = {180, 230};
    cells.spacing = {30, 30};
    cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns take 4 * 180 + 3 * 30 = 810 of the grid's 920 width. Three rows take 750 of its
    // 780 height, so 12 cells fit; the six talents a run can hold need two rows at most.
    cells.constraintCount = 4;
    cells.childAlignment = TextAnchor::UpperCenter;

    auto& summary = board.AddComponent<BoardSummaryTalent>();
    summary.titleText = &titleText;
    summary.items.source = Templates::Get(kTalentSummaryCell);
    summary.items.parent = &grid.transform();
    Button& quit = kit::MakeButton("ButtonQuit", board, {0.5f, 0.0f}, {-250, 220}, {420, 170}, "talent_quit", kRed);
    quit.onClick.AddListener(summary, [&summary] { summary.Quit(); });
    summary.buttonQuit = &quit.gameObject();
    kit::MakeButton("ButtonResume", board, {0.5f, 0.0f}, {250, 220}, {420, 170}, "talent_resume", kit::kGreen)
        .onClick.AddListener(summary, [&summary] { summary.Close(); });
    kit::MakeButton("ButtonSettings", board, {0.5f, 0.0f}, {0, 430}, {420, 150}, "stage_settings_title", kit::kBlue)
        .onClick.AddListener(summary, [&summary] { summary.OpenSettings(); });

    // Calls the same Close as the resume button; this answer never takes the quit path.
    BoardAnswers::Register(BoardSummaryTalent::kBoardName, [](GameObject& o) {
        auto* answer = o.GetComponent<BoardSummaryTalent>();
        if (!answer) return false;
        answer->Close();
        return true;
    });
}

}  // namespace

// The assets have to come first: the star rows in Offer and the cell lists in Detail and Summary
// look up templates while they are being built.
void BuildTalentBoards(GameObject& boards) {
    RegisterTalentAssets();
    Offer(boards);
    Wheel(boards);
    Detail(boards);
    Summary(boards);
}

}  // namespace content::play
