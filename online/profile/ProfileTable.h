#pragma once
// The panel that shows a public profile in full (the player's own board and the popup of another
// player), its hero and drone cells, the popup and the own board.
#include <string>

#include "core/rewards/ElementStruct.h"
#include "core/ui/IBoard.h"
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class ArenaRankUI;
class NationalFlag;
struct Profile;

class CharacterProfileItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockedObj;

    // `icon` is a sprite name. A locked cell shows no level.
    void Setup(const std::string& icon, int level, bool locked);
};

class ProfileTable : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> playerNameText;
    engine::Ref<NationalFlag> flag;
    engine::Ref<engine::Text> levelText, idText, stageText, starText, goldText, gemText;
    engine::Ref<engine::ui::Image> expBar;
    engine::Ref<ArenaRankUI> rank;
    ElementStruct heroStruct;
    ElementStruct droneStruct;
    // The id of the profile shown.
    std::string id;

    // Heroes and drones are listed from the content tables; pairs of ids no table has are not
    // shown. The arena rank shows 1 until the player's arena record answers.
    void Setup(const Profile& profile);
    // The button: the shown id to the clipboard, with a notice.
    void CopyID();
};

// Another player's profile.
class PopupProfilePlayer : public engine::Behaviour, public IPopup {
public:
    engine::Ref<ProfileTable> table;

    void InitPopup() override {}
    // Reads the profile; when it cannot be read (absent, a failed read, a record that doesn't
    // read, an id of the wrong shape) the popup closes without a notice.
    void Setup(const std::string& id);
    void Setup(const Profile& profile);
};

// The player's own profile: the name can be edited, the flag opens the country list.
class BoardProfile : public engine::Behaviour, public IBoard {
public:
    static constexpr const char* kName = "BoardProfile";

    engine::Ref<ProfileTable> profileTable;
    engine::Ref<engine::InputField> playerNameInputField;
    engine::Ref<NationalFlag> flag;
    // Where the cloud backup panel sits inside the board.
    engine::Ref<engine::GameObject> backupPanel;

    void Awake() override;
    void OnBegin() override;
    void OnClose() override {}

    // A non-empty name is stored at once; an empty one is ignored, so the stored name keeps its
    // last non-empty value.
    void OnNameEdited(const std::string& text);
    void OnNationalChanged();
};
