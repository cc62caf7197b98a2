/*
 * Builds the settings board, the language board and the home page button that opens the first of
 * them. Each builder places nodes under the parent it is given, adds the component that drives
 * them and hands that component pointers to the parts it works on. Buttons reach the boards by
 * name through OpenBoard, so the names given to BoardFrame and to OpenBoard have to agree. The
 * language entries are made once, from the text tables loaded at that moment, so the tables must
 * be in place before BuildSettingsBoards runs for the list to be filled.
 */
#include "content/menu/SettingsLayout.h"

#include <string>

#include "content/menu/MenuBindings.h"
#include "content/menu/RewardWidgets.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/visual/ImageUI.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "menu/settings/BoardLanguage.h"
#include "menu/settings/BoardSettings.h"
#include "menu/settings/LanguageItem.h"
#include "menu/settings/MusicSliderValue.h"
#include "menu/settings/SoundSliderValue.h"
#include "menu/widgets/VersionDisplay.h"

using namespace engine;

namespace content::menu {
namespace {

// BoardFrame hands back the inner panel on which the rows are placed, while the board's component
// belongs on the node above it. The panel must therefore have a parent.
GameObject& BoardOf(GameObject& panel) { return panel.transform().parent()->gameObject(); }

// Builds one choice of the graphics row and joins it to the group. The button's background is the
// target graphic; the gold frame, stretched 6 past each edge, is the graphic for the chosen state.
Toggle& GraphicToggle(GameObject& row, const char* name, float x, const char* key, ToggleGroup& group) {
    GameObject& o = Place(name, row, {0.5f, 0.5f}, {x, 0}, {280, 110});
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic = &Paint(o, colors::row, "menu_button");
    GameObject& lit = Stretch("Checkmark", o, -6, -6, -6, -6);
    toggle.graphic = &Paint(lit, colors::gold, "menu_frame");
    // The frame lies over the whole button, so it must let the pointer through to the background
    // under it.
    toggle.graphic->raycastTarget = false;
    KeyedCaption(o, key, 40).bold = true;
    toggle.SetGroup(&group);
    return toggle;
}

// A volume slider under its caption, with the percentage label at its right.
template <typename Volume>
void VolumeRow(GameObject& panel, const char* name, const char* key, float fromTop) {
    // fromTop is the distance from the panel's top edge to the row's centre. The music row at 470,
    // 170 high, covers 385 to 555, and the sound row at 650 covers 565 to 735, which leaves 10
    // between them.
    GameObject& row = Place(name, panel, {0.5f, 1.0f}, {0, -fromTop}, {860, 170});
    GameObject& caption = Place("Caption", row, {0.0f, 1.0f}, {200, -35}, {400, 60});
    KeyedCaption(caption, key, 40, TextAnchor::MiddleLeft);
    GameObject& bar = Place("Slider", row, {0.0f, 0.0f}, {340, 50}, {680, 44});
    Paint(bar, colors::panelDark, "menu_button");
    auto& slider = bar.AddComponent<Slider>();
    GameObject& fill = Stretch("Fill", bar, 4, 4, 4, 4);
    Paint(fill, colors::green, "menu_button").raycastTarget = false;
    GameObject& handle = Place("Handle", bar, {0.5f, 0.5f}, {0, 0}, {64, 64});
    slider.targetGraphic = &Paint(handle, Color::white, "menu_circle");
    slider.fillRect = &RectOf(fill);
    slider.handleRect = &RectOf(handle);
    GameObject& value = Place("Value", row, {1.0f, 0.0f}, {-70, 50}, {140, 60});
    Text& text = Label(value, "0%", 40, TextAnchor::MiddleRight, colors::gold);
    text.bold = true;
    // Volume is the component that ties the slider to its label. Any component with slider and
    // valueText pointers fits, which is how one builder serves both rows.
    auto& label = value.AddComponent<Volume>();
    label.slider = &slider;
    label.valueText = &text;
}

void SettingsBoard(GameObject& boards) {
    GameObject& panel = BoardFrame(boards, "BoardSettings", "settings_title", {960, 1180});
    auto& board = BoardOf(panel).AddComponent<BoardSettings>();

    GameObject& graphicsTitle = Place("GraphicsTitle", panel, {0.5f, 1.0f}, {0, -190}, {860, 60});
    KeyedCaption(graphicsTitle, "settings_graphics", 42, TextAnchor::MiddleLeft);
    GameObject& graphics = Place("Graphics", panel, {0.5f, 1.0f}, {0, -290}, {900, 120});
    // The three toggles share this group, which makes them one choice. It has to exist first
    // because each toggle joins it while being built.
    auto& group = graphics.AddComponent<ToggleGroup>();
    board.graphicLow = &GraphicToggle(graphics, "ToggleLow", -300, "settings_graphic_low", group);
    board.graphicMedium = &GraphicToggle(graphics, "ToggleMedium", 0, "settings_graphic_medium", group);
    board.graphicHigh = &GraphicToggle(graphics, "ToggleHigh", 300, "settings_graphic_high", group);

    VolumeRow<MusicSliderValue>(panel, "Music", "settings_music", 470);
    VolumeRow<SoundSliderValue>(panel, "Sound", "settings_sound", 650);

    // The language board is looked up by name at the press, so the button can be wired here
    // although that board is built after this one.
    KeyedButton("ButtonLanguage", panel, {0.5f, 0.0f}, {0, 250}, {520, 130}, "settings_language", colors::blue, 46)
        .onClick.AddListener(board, [] { OpenBoard("BoardLanguage"); });
    GameObject& version = Place("Version", panel, {0.5f, 0.0f}, {0, 110}, {860, 60});
    Label(version, "", 32, TextAnchor::MiddleCenter, colors::grey);
    version.AddComponent<VersionDisplay>();
}

void LanguageBoard(GameObject& boards) {
    GameObject& panel = BoardFrame(boards, "BoardLanguage", "settings_language", {960, 1180});
    BoardOf(panel).AddComponent<BoardLanguage>();
    // The list covers 160 to 960 below the panel's top. Four entries of 140 with three gaps of 30
    // take 650 of its 800.
    GameObject& list = Place("List", panel, {0.5f, 1.0f}, {0, -560}, {860, 800});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 30;
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.childForceExpandHeight = false;
    // One entry a language of the text tables, in the tables' own order of names.
    language::LanguageAssets* assets = language::LanguageManager::languageAssets();
    // The board and its empty list already stand at this point, so without the tables it can still
    // be opened and just shows no entries.
    if (!assets) return;
    for (const auto& [name, texts] : assets->dictionaryLanguage()) {
        GameObject& entry = Node(name, list, {860, 140});
        Paint(entry, colors::row, "menu_button");
        auto& item = entry.AddComponent<LanguageItem>();
        // The table's name serves three times: for the node, for the language the item stands for
        // and for the title the player reads.
        item.language = name;
        GameObject& mark = Place("Mark", entry, {0.0f, 0.5f}, {80, 0}, {70, 70});
        Paint(mark, Color::white, "menu_plus_off").raycastTarget = false;
        // The order of the sprites counts: index 0 is the off mark, the same one painted above,
        // and index 1 the on mark.
        item.image = &mark.AddComponent<ImageUI>({.sprs = {"menu_plus_off", "menu_plus"}, .updateImage = false});
        GameObject& title = Stretch("Title", entry, 150, 0, 40, 0);
        item.title = &Label(title, name, 48, TextAnchor::MiddleLeft);
        item.title->bold = true;
        entry.AddComponent<Button>();
        // Links the button to Select. The item, the button and this link sit on the same node, and
        // the link is added after the two it joins.
        entry.AddComponent<ButtonCall<LanguageItem, &LanguageItem::Select>>();
    }
}

}  // namespace

void BuildSettingsBoards(GameObject& boards) {
    SettingsBoard(boards);
    LanguageBoard(boards);
}

void BuildSettingsButton(GameObject& home) {
    // Anchored to the top right corner with its centre 80 in from both edges, so a button of 120
    // keeps a margin of 20.
    GameObject& button = Place("ButtonSettings", home, {1.0f, 1.0f}, {-80, -80}, {120, 120});
    Paint(button, Color::white, "icon_settings");
    button.AddComponent<Button>().onClick.AddListener(button, [] { OpenBoard("BoardSettings"); });
}

}  // namespace content::menu
