/*
 * Lays out the backup panel, the gift-code board and two home page buttons, and connects their
 * clicks to BackupTable, BoardGiftCode and ButtonRecover. The builders create the widgets and
 * store pointers to them in those components, which do the work when a button is pressed. Boards
 * are opened and closed by name through Board_UIs, so the name given when a board is built must
 * equal the one its buttons use.
 */
#include "content/menu/CloudLayout.h"

#include "content/menu/MenuBindings.h"
#include "content/menu/MenuWidgets.h"
#include "core/ui/Board_UIs.h"
#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "online/cloud/BackupTable.h"
#include "online/cloud/ButtonRecover.h"
#include "online/giftcode/BoardGiftCode.h"
#include "online/profile/ProfileTable.h"

using namespace engine;

namespace content::menu {
namespace {

void OpenBoard(const char* name) {
    if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard(name);
}

GameObject& Board(GameObject& boards, const char* name, const char* titleKey) {
    GameObject& board = Stretch(name, boards, 0, 0, 0, 0, false);
    Paint(board, colors::background, "square");
    GameObject& header = Place("Header", board, {0.5f, 1.0f}, {0, -80}, {1080, 160});
    Paint(header, colors::panelDark, "square").raycastTarget = false;
    KeyedCaption(header, titleKey, 64).bold = true;
    // The listener keeps the bare pointer and reads it at a later click, so the name must outlive
    // this call; a string literal does.
    MakeButton("ButtonClose", header, {1.0f, 0.5f}, {-80, 0}, {110, 110}, "X", colors::red, 56)
        .onClick.AddListener(board, [name] {
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard(name);
        });
    return board;
}

// The backup panel in its place on the profile board (940 x 240): the id and the date on the
// left, the two buttons on the right.
void BuildBackupPanel(GameObject& boards) {
    // Three things can be absent here: the board, its component or the panel it points to. Each
    // leaves panel null, so the one check below covers them.
    Transform* boardTransform = boards.transform().Find(BoardProfile::kName);
    BoardProfile* profile = boardTransform ? boardTransform->gameObject().GetComponent<BoardProfile>() : nullptr;
    GameObject* panel = profile ? profile->backupPanel.Get() : nullptr;
    if (!panel) {
        LogError("menu: the profile board has no place for the backup panel; backups are not offered");
        return;
    }
    auto& table = panel->AddComponent<BackupTable>();
    // The texts are 540 wide around x 290, so they span 20 to 560. The buttons are 300 wide around
    // 180 from the right edge, 610 to 910 of 940, which leaves a gap of 50 between the columns.
    GameObject& id = Place("Id", *panel, {0.0f, 1.0f}, {290, -70}, {540, 70});
    Text& idText = Label(id, "ID:", 22, TextAnchor::MiddleLeft);
    // The player's own id, shown as it is.
    idText.richText = false;
    table.idText = &idText;
    GameObject& date = Place("Date", *panel, {0.0f, 1.0f}, {290, -160}, {540, 80});
    table.dateText = &Label(date, "", 26, TextAnchor::MiddleLeft);
    // The capture refers to the component on the panel, not to a local of this function, so it
    // still holds when the click comes after the return.
    KeyedButton("ButtonBackup", *panel, {1.0f, 1.0f}, {-180, -65}, {300, 100}, "menu_backup", colors::green, 42)
        .onClick.AddListener(table, [&table] { table.Backup(); });
    KeyedButton("ButtonRecover", *panel, {1.0f, 1.0f}, {-180, -175}, {300, 100}, "menu_recover", colors::blue, 42)
        .onClick.AddListener(table, [&table] { table.Recover(); });
}

void BuildGiftCodeBoard(GameObject& boards) {
    GameObject& board = Board(boards, "BoardGiftCode", "menu_gift_code");
    auto& gifts = board.AddComponent<BoardGiftCode>();

    GameObject& panel = Place("Panel", board, {0.5f, 0.6f}, {0, 0}, {960, 480});
    Paint(panel, colors::panel, "panel").raycastTarget = false;
    GameObject& fieldObj = Place("InputField", panel, {0.5f, 1.0f}, {0, -130}, {860, 120});
    Paint(fieldObj, Color::white, "menu_button");
    auto& field = fieldObj.AddComponent<InputField>();
    // The longest code the database holds.
    field.characterLimit = 64;
    Text& hint = KeyedCaption(fieldObj, "menu_gift_code_hint", 40, TextAnchor::MiddleCenter, colors::grey);
    hint.italic = true;
    field.placeholder = &hint;
    Text& typed = Caption(fieldObj, "", 44, TextAnchor::MiddleCenter, colors::background);
    // A typed code is shown letter for letter; with rich text on, characters that look like markup
    // would vanish from view.
    typed.richText = false;
    field.textComponent = &typed;
    gifts.inputField = &field;
    KeyedButton("ButtonClaim", panel, {0.5f, 0.0f}, {0, 120}, {460, 150}, "menu_gift_code_claim", colors::green, 50)
        .onClick.AddListener(gifts, [&gifts] { gifts.GetCode(); });
}

}  // namespace

void BuildCloudBoards(GameObject& boards) {
    BuildBackupPanel(boards);
    BuildGiftCodeBoard(boards);
}

void BuildCloudButtons(GameObject& home) {
    KeyedButton("ButtonGiftCode", home, {0.5f, 0.93f}, {0, 0}, {460, 130}, "menu_gift_code", colors::orange, 44)
        .onClick.AddListener(home, [] { OpenBoard("BoardGiftCode"); });
    Button& recover =
        KeyedButton("ButtonRecover", home, {0.5f, 0.5f}, {0, 0}, {620, 150}, "menu_recover_offer", colors::green, 48);
    // The offer sits on the button's own object, and the click goes straight to it instead of
    // opening a board by name.
    auto& offer = recover.gameObject().AddComponent<ButtonRecover>();
    recover.onClick.AddListener(offer, [&offer] { offer.Recover(); });
}

}  // namespace content::menu
