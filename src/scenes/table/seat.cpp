/*
 * Builds one of the four seats around the table and wires its parts into a User. SurroundingsOf
 * gives what differs by location, while the small builders make the rings, portraits, name plate,
 * badge, signs and speech cloud, mostly returning the structs that User::Refs is put together
 * from. Parts are drawn in the order they are added, so the order of calls in BuildSeat is also
 * the layering. The bottom seat alone gets a VIP ribbon and an avatar menu; both borrow parts made
 * earlier and must come after them.
 */
#include "scenes/table/seat.hpp"

#include "engine/animation.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/social/table_social.hpp"
#include "scenes/table/layout.hpp"
#include "scenes/table/pictures.hpp"
#include "table/avatar_menu.hpp"
#include "table/talking_cloud.hpp"
#include "table/timeout_counter.hpp"
#include "widgets/ribbon.hpp"

namespace orvenda {
namespace {

using Location = User::Location;

// Shared by the name plate and the VIP ribbon, which have to lie exactly on one another.
constexpr Placement kNamePlate = place::Centre({0, -124}, {236, 54});
constexpr Placement kRing = place::Centre({}, {216, 216});
constexpr Placement kHalo = place::Centre({}, {330, 330});
constexpr Color kTimeLeft = Color::Hex(0x8DFF7A);
// Half transparent at its strongest. The halo and the track start from the same colour at alpha 0,
// so the light can come up without a change of hue.
constexpr Color kTurnLight = Color::Hex(0xFFD95A, 0.5F);

/// What lies where around a seat. The signs and the cloud keep off the fan, the trick and the HUD.
struct Surroundings {
    const char* name;
    Placement seat;
    // Offset from the middle of the seat.
    Vec2 signs;
    Vec2 cloud;       ///< Where the cloud is held,
    Vec2 cloudPivot;  ///< and by which of its points, which is also where its tail is.
    // Turns the tail's picture; BuildCloud also derives from it the direction in which the tail is
    // pushed out.
    float tailRotation;
    Vec2 partnerSelect;  ///< From the middle of the table.
};

// The location's value is the index, so the entries must stand in the order of User::Location. A
// new location needs its entry here, or the index runs past the end.
const Surroundings& SurroundingsOf(Location location) {
    using namespace table_layout;
    // Static, because a reference to an entry is returned and has to outlive the call.
    static constexpr Surroundings kByLocation[] = {
        {"RightSeat", kRightSeat, {0, 160}, {-152, 10}, anchor::kRight, 90, {360, -240}},
        {"LeftSeat", kLeftSeat, {0, 160}, {152, 10}, anchor::kLeft, -90, {-360, -240}},
        {"TopSeat", kTopSeat, {196, -6}, {-152, 52}, anchor::kTopRight, 90, {0, -240}},
        {"BottomSeat", kBottomSeat, {-24, 162}, {0, 146}, anchor::kBottom, 0, {}},
    };
    return kByLocation[static_cast<size_t>(location)];
}

// Builds one portrait with a figure behind it for when there is no picture. The VIP one is made at
// 0.92 of the size to leave room for its frame, which is switched off for the others.
User::Avatar BuildAvatar(Node& content, std::string name, bool isVip) {
    const kit::AvatarParts avatar = kit::Avatar(content, std::move(name), kit::Share(isVip ? 0.92F : 1));
    avatar.vipFrame->GetNode().SetActive(isVip);
    // Starts disabled, so the vacancy figure is what shows until the picture is enabled.
    avatar.picture->SetEnabled(false);

    Node& vacancy = kit::Plate(avatar.root, "Vacancy", kit::Share(0.94F), "kit/disc", kit::kDeepFelt).GetNode();
    kit::Icon(vacancy, "Figure", kit::Share(0.5F), "person", kit::kCream.WithAlpha(0.25F));
    // It was added after the picture and would cover it, so it goes to the back.
    vacancy.SetAsFirstSibling();
    return {&avatar.root, avatar.picture};
}

// The pieces of the turn light on their way from BuildTurnRings to the TimeoutCounter. The
// references point at nodes owned by the seat's tree.
struct TurnRings {
    Image& halo;
    Image& track;
    Node& vipHalo;
    Image& ring;
    Image& vipRing;
};

// The halos and the track are laid before the two time rings, so the remaining time stays readable
// on top. The VIP ring is 238 wide against 216, which puts it 11 further out on each side.
TurnRings BuildTurnRings(Node& content) {
    Node& turn = content.AddChild("Turn");
    Image& halo = kit::Plate(turn, "Halo", kHalo, "table/turn_halo", kTurnLight.WithAlpha(0));
    Image& track = kit::Plate(turn, "Track", kRing, "table/turn_ring", kTurnLight.WithAlpha(0));
    Node& vipHalo = kit::Plate(turn, "VipHalo", kHalo, "table/turn_halo", Color::Hex(0xFF5A48, 0.6F)).GetNode();
    Image& ring = kit::Plate(turn, "Ring", kRing, "table/turn_ring", kTimeLeft);
    // Outside the laurel.
    Image& vipRing = kit::Plate(turn, "VipRing", place::Centre({}, {238, 238}), "table/turn_ring", kTimeLeft);
    // Both rings get the same fill direction, so the time runs the same way for regular and VIP
    // players.
    ring.fill = vipRing.fill = Image::Fill::Anticlockwise;
    return {halo, track, vipHalo, ring, vipRing};
}

Username& BuildNamePlate(Node& content) {
    Node& root = content.AddChild("NamePlate", kNamePlate);
    Node& regular = kit::Panel(root, "Regular", place::Fill(), kit::Material::Pill).GetNode();
    Node& honours = root.AddChild("Honours");
    // Negative insets let the enamel stick out by 7 on the left and on the right.
    Node& enamel = kit::Plate(honours, "Enamel", place::Fill({-7, 0, -7, 0}), "table/plate_honours").GetNode();
    // The text is a child of the regular plate and keeps 28 free at both ends, clear of the pill's
    // round caps.
    Text& name = kit::Label(regular, "Name", place::Fill({28, 4, 28, 4}), kit::type::kButton.Size(30).OneLine());
    return root.Add<Username>({.regularViewRect = &regular,
                               .completedBadgeViewRect = &honours,
                               .completedBadgeViewBackgroundRect = &enamel,
                               .text = &name});
}

// The circle holds two signs in one place, the level and the bot sign, and LevelBadge gets both so
// that one can be shown instead of the other.
User::LevelBadge BuildLevelBadge(Node& content) {
    // The outer node is more than a position: BuildAvatarMenu reaches it as the circle's parent
    // and hands it on as userLevel. Keep the circle its direct child.
    Node& circle = content.AddChild("LevelPlace", place::Centre({68, -56}, {64, 64})).AddChild("Level");
    Node& level = circle.AddChild("LevelSign");
    Image& background = kit::Plate(level, "Background", kit::Share(0.9F), "kit/disc");
    kit::Plate(level, "Rim", place::Fill(), "table/coin_rim");
    return {.circle = &circle,
            .levelSign = &level,
            .botSign = &kit::Plate(circle, "BotSign", kit::Share(1.08F), "table/sign_bot").GetNode(),
            .text = &kit::Label(level, "Number", place::Fill(4), kit::type::kNumber.Size(30).Inked(kBlack), "0"),
            .background = &background};
}

Button& BuildGiftButton(Node& content) {
    // The button is 88 wide and the visible disc only 66, so a tap up to 11 beside the disc still
    // counts.
    const auto gift = kit::ArtButton(content, "Gift", place::Centre({-76, -56}, {88, 88}), {});
    Node& disc = kit::Plate(gift.content, "Disc", place::Centre({}, {66, 66}), "kit/round_quiet").GetNode();
    kit::Icon(disc, "Icon", place::Centre({0, 2}, {36, 36}), "gift", kit::kGold);
    return *gift.button;
}

Animation& BuildWave(Node& parent) {
    constexpr float kDelay = 0.18F;  // Until the sign has landed.
    constexpr float kEnd = 0.8F;
    // Alpha 0 keeps the ring invisible until the clip plays.
    Image& ring = kit::Plate(parent, "Wave", place::Centre({}, {92, 92}), "kit/ring", kit::kGold.WithAlpha(0));
    auto& wave = ring.GetNode().Add<Animation>();
    // The ring waits unseen for 0.18 s, jumps to alpha 0.9 within 0.02 s, then grows and fades
    // until 0.8 s. At scale 2.4 its 92 have become about 221. Both tracks use the same delay and
    // end, so changing one constant keeps them in step.
    wave.AddClip({User::kWaveClip,
                  {track::Scale(ring.GetNode(), {{kDelay, 1}, {kEnd, 2.4F, ease::OutCubic}}),
                   track::Alpha(ring, {{0, 0}, {kDelay, 0}, {kDelay + 0.02F, 0.9F}, {kEnd, 0, ease::OutQuad}})}});
    return wave;
}

// Puts the doubling signs and the contract marker under the signs node, but the first bidder's
// sign under the content, so that one neither moves nor scales with the others.
User::Signs BuildSigns(Node& signs, Node& content) {
    constexpr Placement kMedal = place::Centre({}, {92, 92});
    signs.SetScale(1.1F);
    Node& doubles = signs.AddChild("Doubled");
    // The holder is shifted by -kTalkedViewX and the marker inside it by +kTalkedViewX. The two
    // cancel out on the screen, yet the marker's own x equals the constant that GameMenuManager
    // works with. Change both or neither.
    Node& holder = signs.AddChild("ContractHolder", place::Centre({-GameMenuManager::kTalkedViewX, 0}, {}));
    Node& marker = holder.AddChild("Contract", place::Centre({GameMenuManager::kTalkedViewX, 0}, {}));
    Node& pill = kit::Plate(marker, "Pill", place::Centre({}, {80, 80}), "table/marker").GetNode();
    // Built before the medals, so the wave spreads from behind them. It is as wide as a medal, 92,
    // and is hidden by it at scale 1.
    Animation& wave = BuildWave(doubles);
    return {
        .first = &kit::Plate(content, "FirstBidder", place::Centre({72, 62}, {62, 62}), "table/sign_first").GetNode(),
        .contra = &kit::Plate(doubles, "ContraSign", kMedal, "table/sign_contra").GetNode(),
        .recontra = &kit::Plate(doubles, "RecontraSign", kMedal, "table/sign_recontra").GetNode(),
        .wave = &wave,
        .talkedGameobject = &marker,
        .talkedCircleRect = &pill,
        .talkedNumberGameobject =
            &kit::Plate(pill, "Crown", place::Around(anchor::kRight, {-46, 2}, {54, 54}), "table/holder_crown")
                 .GetNode(),
        .talkedTypeImage = &pill.AddChild("Symbol", place::Around(anchor::kLeft, {42, 1}, {66, 66})).Add<Image>(),
        .talkTypeSprites = ContractSymbols(),
    };
}

/// The player's corner has one place for both the cloud and the `signs`, so there the signs make way.
TalkingCloud& BuildCloud(Node& root, const SeatSetup& setup, Node& signs) {
    // How far the tail is pushed out from the cloud's edge.
    constexpr float kTailOverhang = 7;
    constexpr float kSignsClearance = 150;
    const Surroundings& around = SurroundingsOf(setup.location);
    const bool isTop = setup.location == Location::Top;
    // Three nested nodes: the outer one marks the spot and carries the CanvasGroup, the pivot
    // holds the word and the bid, and the body holds the shadow, the paper and the tail.
    Node& cloud = root.AddChild("Cloud", place::Centre(around.cloud, {}));
    // With the tail's point as the pivot, a change of size leaves that point where it is. For the
    // right seat this is the right edge, so a longer word makes the cloud grow to the left.
    Node& pivot = cloud.AddChild("Pivot", {.pivot = around.cloudPivot});
    Node& body = pivot.AddChild("Body");
    // Negative insets make the shadow larger than the paper, most of all at the bottom with 24, so
    // it seems to fall downwards.
    Image& shadow = kit::Plate(body, "Shadow", place::Fill({-14, -8, -18, -24}), "table/cloud_shadow");
    kit::Panel(body, "Paper", place::Fill(), kit::Material::Tooltip);
    // The direction follows from the tail's rotation: 180 - 90 = 90 for the right seat, 180 for
    // the bottom one and 270 for the left one. The top seat's cloud is held by its corner, so
    // there the tail also slides down 48 along the side.
    const Vec2 tailOffset = Heading(180 - around.tailRotation) * kTailOverhang - Vec2{0, isTop ? 48 : 0};
    kit::Plate(body, "Tail", place::Around(around.cloudPivot, tailOffset, {44, 26}), "kit/tooltip_tail")
        .GetNode()
        .rotation = around.tailRotation;

    // The word and the bid are added to the pivot after the body and so lie over the paper. Only
    // the bottom seat passes its signs as displaced; the others pass null, as their signs have a
    // place of their own.
    return cloud.Add<TalkingCloud>({
        .id = static_cast<int>(setup.location),
        .talkText = &kit::Label(pivot, "Word", place::Fill(), kit::type::kButton.Size(40).Inked()),
        .cardTypeImage = &pivot.AddChild("Bid", place::Centre({}, {84, 84})).Add<Image>(),
        .cardTypeSprites = ContractSymbols(),
        .cloudShadowImage = &shadow,
        .cloudParentRect = &pivot,
        .cloudRect = &body,
        .canvasGroup = &cloud.Add<CanvasGroup>(),
        .isTopPlayer = isTop,
        .cardTypeButton = setup.contracts,
        .displaced = setup.location == Location::Bottom ? &signs : nullptr,
        .displacedClearance = kSignsClearance,
    });
}

/// Its tails lie behind the name plate and its tag below.
Ribbon& BuildVipRibbon(Node& content, Node& namePlate) {
    Node& root = content.AddChild("VipRibbon", kNamePlate);
    // Taking over the plate's index moves the plate one further, so the ribbon is drawn behind it.
    // The plate must therefore already be a child of the same content.
    root.SetSiblingIndex(namePlate.SiblingIndex());
    // BuildSeat fetches this node as Child(0) of the ribbon for User::Refs, so it has to stay the
    // first child.
    Node& cloth = root.AddChild("Cloth");
    // The tails are 284 wide behind a plate of 236, so 24 show on either side.
    Image& back = kit::Plate(cloth, "Tails", place::Centre({0, -6}, {284, 48}), "table/vip_tails");
    // The tag reaches from -24 to -58 while the plate ends at -27, so its top 3 are tucked under
    // the plate and no gap shows.
    Image& front = kit::Plate(cloth, "Tag", place::Centre({0, -41}, {92, 34}), "table/vip_tag");
    return root.Add<Ribbon>({.front = &front, .back = &back});
}

// Lays buttons on an arc around the portrait and collects what GameMenuManager needs of the
// player's own seat. It takes the finished refs because the menu works with the counter, name and
// avatar button that the seat already has.
GameMenuManager::OwnSeat BuildAvatarMenu(Node& root, const User::Refs& seat, Ribbon& ribbon) {
    // The buttons are 39 degrees apart, which on this radius puts their middles about 104 from
    // each other. As they are 96 wide, some 8 stay free between them; a smaller radius or step
    // would soon make them touch.
    constexpr float kRadius = 156;
    Node& menu = root.AddChild("AvatarMenu", place::Centre({}, {}));
    const auto item = [&menu](std::string name, std::string_view icon, float heading) {
        const Placement at = place::Centre(Heading(heading) * kRadius, {96, 96});
        const auto parts = kit::RoundButton(menu, std::move(name), at, icon);
        return AvatarMenu::Item{parts.button, parts.icon};
    };
    // The order matters, as the buttons are picked out by index below.
    const std::array items{item("Gifts", "gift", -33), item("Emojis", "smile", 6), item("Phrases", "chat", 45)};
    auto& avatarMenu = menu.Add<AvatarMenu>({.canvasGroup = &menu.Add<CanvasGroup>(),
                                             .rectTransform = &menu,
                                             .timeoutCounter = seat.timeoutCounter,
                                             .username = seat.username,
                                             .ribbon = &ribbon,
                                             .avatarButton = seat.userButton,
                                             .items = items});
    // The views are found through the parents set up in BuildLevelBadge and BuildSigns, so a node
    // put in between there would change what is handed over here. The profile button is made only
    // now: it hangs under the same menu node but is not one of the AvatarMenu's items.
    return {.avatarMenu = &avatarMenu,
            .userLevel = seat.levelBadge.circle->Parent(),
            .contraView = seat.signs.contra->Parent(),
            .talkedView = seat.signs.talkedGameobject,
            .giftButton = items[0].button,
            .emojiButton = items[1].button,
            .dialogueButton = items[2].button,
            .profileButton = item("Profile", "person", 84).button};
}

}  // namespace

SeatParts BuildSeat(Node& parent, const SeatSetup& setup) {
    const Surroundings& around = SurroundingsOf(setup.location);
    Node& root = parent.AddChild(around.name, around.seat);
    // Holds what belongs to the person on the seat and is given to User as avatarContent. The
    // signs' place, the cloud and the avatar menu hang on the root instead, so hiding the content
    // leaves them alone.
    Node& content = root.AddChild("Occupant");
    // A child of the parent and not of the seat, since its offset counts from the middle of the
    // table.
    Node& partnerSelect = parent.AddChild("PartnerSelect", place::Centre(around.partnerSelect, {}));

    const TurnRings rings = BuildTurnRings(content);
    Node& portrait = content.AddChild("Avatar");
    Button& userButton = kit::TapArea(portrait);
    // The three portraits lie on top of each other in one tap area, so the same button serves
    // whichever is shown.
    const User::Avatar simpleAvatar = BuildAvatar(portrait, "Simple", false);
    const User::Avatar vipAvatar = BuildAvatar(portrait, "Vip", true);
    const User::Avatar botAvatar = BuildAvatar(portrait, "Bot", false);
    auto& timeoutCounter = content.Add<TimeoutCounter>({.timeoutSimpleImage = rings.ring,
                                                        .timeoutVIPImage = rings.vipRing,
                                                        .vipTimeoutBackgroundGameobject = rings.vipHalo,
                                                        .outerCircleImage = rings.halo,
                                                        .innerCircleImage = rings.track,
                                                        .outerColor = kTurnLight.WithAlpha(0),
                                                        .innerColor = kTurnLight.WithAlpha(0),
                                                        .endColor = kTurnLight,
                                                        .avatarRect = simpleAvatar.gameobject,
                                                        .vipAvatarRect = vipAvatar.gameobject,
                                                        .botAvatarRect = botAvatar.gameobject});
    Node& loadingCircle = kit::Plate(content, "Loading", kit::Share(0.84F), "kit/spinner").GetNode();
    // The gift panel is dereferenced here and must be set, although SeatSetup defaults it to null.
    // The round score, in contrast, may stay null and is passed on as it is.
    const User::Social social = BuildSeatSocial(content, setup.location, *setup.giftPanel);

    Username& username = BuildNamePlate(content);
    const User::LevelBadge levelBadge = BuildLevelBadge(content);
    Button& giftButton = BuildGiftButton(content);
    // The outer node keeps the place and the inner one carries the signs. The bottom seat's cloud
    // can thus shift the inner one without losing where it belongs.
    Node& signsPlace = root.AddChild("SignsPlace", place::Centre(around.signs, {})).AddChild("Signs");
    const User::Signs signs = BuildSigns(signsPlace, content);
    TalkingCloud& talkingCloud = BuildCloud(root, setup, signsPlace);

    // Needs the name plate from above, whose sibling index it takes. Whether this pointer is set
    // also decides below if the seat gets a menu.
    Ribbon* vipRibbon = setup.location == Location::Bottom ? &BuildVipRibbon(content, username.GetNode()) : nullptr;
    // Gathered once and used twice, first by the avatar menu and then, as a copy, by the User.
    const User::Refs refs{.playerLocation = setup.location,
                          .avatarContent = content,
                          .partnerSelectPosition = partnerSelect,
                          .simpleAvatar = simpleAvatar,
                          .vipAvatar = vipAvatar,
                          .botAvatar = botAvatar,
                          .vipRibbon = vipRibbon ? &vipRibbon->GetNode().Child(0) : nullptr,
                          .loadingCircle = loadingCircle,
                          .levelBadge = levelBadge,
                          .username = username,
                          .timeoutCounter = timeoutCounter,
                          .talkingCloud = talkingCloud,
                          .signs = signs,
                          .spots = setup.spots,
                          .social = social,
                          .scoreText = setup.roundScore,
                          .userButton = userButton,
                          .giftButton = giftButton};
    std::optional<GameMenuManager::OwnSeat> ownSeat;
    // Runs before the User is added, and leaves ownSeat empty for the other three seats.
    if (vipRibbon) ownSeat = BuildAvatarMenu(root, refs, *vipRibbon);
    return {root, &root.Add<User>(User::Refs{refs}), ownSeat};
}

}  // namespace orvenda
