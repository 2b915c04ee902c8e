// The settings: the player's own choices on the left, the ways elsewhere on the right.
#include "lobby/menu_settings.hpp"
#include "localisation/binders/lobby_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kPanelSize{620, 800};
constexpr float kRowWidth = 470;
constexpr float kRowHeight = 136;
constexpr float kRowSpacing = 26;
constexpr Vec2 kFlagSize{138, 92};
constexpr Vec2 kFlagStart{146, 0};
constexpr float kTrayMargin = 10;
constexpr Vec2 kSwitchSize{160, 96};
/// The open picker drops the other flag under the current one, over the row below, as a list of its own. The list
/// reaches past the switch of that row on every side, so that none of it peeks out.
constexpr float kListMargin = 10;
constexpr float kListBottom = -(kRowHeight + kRowSpacing) - kSwitchSize.y / 2 - kListMargin;
constexpr float kListTop = kFlagSize.y / 2 + kTrayMargin + kListMargin;
constexpr Vec2 kFlagSecond{146, kListBottom + kListMargin + kTrayMargin + kFlagSize.y / 2};
constexpr Placement kList = place::Centre({kFlagStart.x, (kListTop + kListBottom) / 2},
                                          {kSwitchSize.x + 2 * kListMargin, kListTop - kListBottom});

struct SidePanel {
    Node& root;
    Node& column;
};

constexpr float kDividerHeight = 24;
constexpr float kLogoutHeight = 110;
/// The left column is as high as its rows, and lines them up from its top, so that the language row's place in it
/// is known.
constexpr float kLeftColumnHeight = 3 * kRowHeight + kDividerHeight + kLogoutHeight + 4 * kRowSpacing;

/// `side` is -1 for the left panel and 1 for the right. Its frame runs out past the screen's edge.
SidePanel BuildPanel(Node& parent, std::string name, float side, float columnHeight = 700,
                     Vec2 alignment = anchor::kCentre) {
    const Vec2 edge{0.5F + side / 2, 0.5F};
    Node& root = parent.AddChild(std::move(name), place::At(edge, {side * kPanelSize.x, -40}, kPanelSize));
    kit::RaisedPanel(root, "Panel", place::Centre({side * 70, 0}, {kPanelSize.x + 60, kPanelSize.y}));
    const Placement column = place::Centre({side * 34, 0}, {kRowWidth, columnHeight});
    return {root, kit::Column(root, "Column", column, kRowSpacing, alignment)};
}

struct SettingRow {
    Node& root;
    Text* label;
};

SettingRow BuildRow(Node& column, std::string name, std::string_view icon,
                    const Placement& at = kit::Sized(kRowWidth, kRowHeight)) {
    Node& root = kit::Panel(column, std::move(name), at, kit::Material::Well).GetNode();
    kit::Icon(root, "Icon", place::At(anchor::kLeft, {24, 0}, {56, 56}), icon, kit::kBrass);
    return {root, &kit::Label(root, "Label", place::At(anchor::kLeft, {98, 0}, {196, 60}),
                              kit::type::kBody.Size(40).Left().OneLine())};
}

Text* BuildAudioRow(Node& column, std::string name, std::string_view icon, AudioSwitch::AudioType audioType) {
    const SettingRow row = BuildRow(column, std::move(name), icon);
    kit::MuteSwitch(row.root, "Switch", place::Centre(kFlagStart, kSwitchSize), audioType);
    return row.label;
}

/// A flag on a walnut tray that floats on its own shadow, so that the open picker reads as a list over the panel.
MenuSettings::LanguageButton BuildFlag(Node& picker, std::string name, std::string_view art) {
    const auto flag = kit::ArtButton(picker, std::move(name), place::Centre(kFlagStart, kFlagSize), art);
    kit::Shadow(flag.root, 0.5F).GetNode().SetSiblingIndex(0);
    kit::Panel(flag.root, "Tray", place::Fill(-kTrayMargin), kit::Material::Walnut).GetNode().SetSiblingIndex(1);
    return {flag.button, &flag.root.Add<CanvasGroup>()};
}

/// The language row stands over the left column rather than in it, and comes after it, so that the open picker lies
/// over the rows below. The column keeps the row's room at its top.
SettingRow BuildLanguageRow(const SidePanel& left) {
    left.column.AddChild("LanguageRoom", kit::Sized(kRowWidth, kRowHeight)).SetSiblingIndex(0);
    const Vec2 middle = left.column.anchoredPosition + Vec2{0, (kLeftColumnHeight - kRowHeight) / 2};
    return BuildRow(left.root, "Language", "globe", place::Centre(middle, {kRowWidth, kRowHeight}));
}

/// Under the flags, which come after it. It keeps a tap from reaching the switch below.
CanvasGroup& BuildLanguageList(Node& languageRow) {
    Node& list = languageRow.AddChild("List", kList);
    kit::Shadow(list, 0.5F);
    kit::Panel(list, "Tray", place::Fill(), kit::Material::Walnut).raycastTarget = true;
    return list.Add<CanvasGroup>();
}

kit::ButtonParts BuildLink(Node& column, std::string name, std::string_view art) {
    auto link = kit::QuietButton(column, std::move(name), kit::Sized(kRowWidth, 146));
    kit::Artwork(link.content, "Picture", place::At(anchor::kLeft, {24, 0}, {112, 112}), art);
    link.label->GetNode().Place(place::Fill({160, 6, 20, 6}));
    link.label->style = kit::type::kButton.Size(44).Left();
    return link;
}

}  // namespace

void BuildSettingsMenu(LobbyScene& lobby) {
    Node& root = kit::Screen(lobby.root, "SettingsMenu", kit::order::kLobbyMenus).root;
    root.SetActive(false);
    Image& backdrop = kit::Wash(root, "Backdrop", kClear);

    const SidePanel left = BuildPanel(root, "Left", -1, kLeftColumnHeight, anchor::kTop);
    Text* sound = BuildAudioRow(left.column, "Sound", "sound", AudioSwitch::AudioType::Sound);
    Text* music = BuildAudioRow(left.column, "Music", "music", AudioSwitch::AudioType::Music);
    kit::Divider(left.column, kit::Sized(kRowWidth, kDividerHeight));
    const auto logout = kit::DangerButton(left.column, "Logout", kit::Sized(kRowWidth, kLogoutHeight), "exit");
    const SettingRow language = BuildLanguageRow(left);
    CanvasGroup& languageList = BuildLanguageList(language.root);

    const SidePanel right = BuildPanel(root, "Right", 1);
    const auto badges = BuildLink(right.column, "Badges", "lobby/pick_badges");
    const auto chips = BuildLink(right.column, "Chips", "lobby/pick_chips");
    const auto shop = BuildLink(right.column, "Shop", "kit/pick_store");
    const auto support = BuildLink(right.column, "Support", "lobby/pick_support");

    root.Add<Localization_MenuSettings>({.txt_language = language.label,
                                         .txt_logout = logout.label,
                                         .txt_sound = sound,
                                         .txt_music = music,
                                         .txt_shop = shop.label,
                                         .txt_badges = badges.label,
                                         .txt_buychips = chips.label,
                                         .txt_support = support.label});
    root.Add<MenuSettings>({.backgroundButton = &kit::TapArea(backdrop.GetNode()),
                            .backgroundImage = &backdrop,
                            .leftPanelRect = &left.root,
                            .rightPanelRect = &right.root,
                            .english = BuildFlag(language.root, "English", "club/flag_english"),
                            .bulgarian = BuildFlag(language.root, "Bulgarian", "club/flag_bulgarian"),
                            .languageStartPosistion = kFlagStart,
                            .languageSecondPosition = kFlagSecond,
                            .languageList = &languageList,
                            .logoutButton = logout.button,
                            .shopButton = shop.button,
                            .badgesButton = badges.button,
                            .chipsButton = chips.button,
                            .supportButton = support.button});
}

}  // namespace orvenda
