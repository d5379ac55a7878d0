/*
 * Builds the screens of the pro and puzzle levels: the menu that lists them, the lives and moves
 * shown in play, the results, an invitation popup and the button that opens the menu. The menu
 * does not build its rows at once; each tab gets a template, which makes a row with all its
 * possible faces whenever one is needed. A controller owns the menu and the three panels used in
 * and after a level, while the popup and the opener are attached to the common UI. As a rule this
 * code makes parts and stores them in component fields, and those components choose what is
 * visible.
 */
#include "content/screens/GameUi.h"
#include "content/screens/PublisherScreens.h"
#include "content/screens/ResultParts.h"
#include "services/remote/RemoteValues.h"
#include "ui/challenge/ChallengeLevelInGamePanel.h"
#include "ui/challenge/ChallengeLevelPanel.h"
#include "ui/challenge/ChallengeLevelResults.h"
#include "ui/challenge/ChallengeLevelRow.h"
#include "ui/common/UISafeArea.h"
#include "ui/common/WarningIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UIHandler.h"
#include "ui/results/ChallengeLevelDynamicBar.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

constexpr int kMenuOrder = 1;  ///< Over the game's balance, since it shows its own.
// Used both for the row itself and for the cells of the grid that holds it, so the two cannot
// drift apart.
constexpr Vec2 kRowSize{980, 330};
// Measured from the row's centre. The picture's border ends 300 units from the left edge of a 980
// wide row; the middle of the remaining 680 is at 640, which is 150 to the right of the centre at
// 490.
constexpr float kFaceX = 150;  ///< The middle of a row's right-hand side, beside the picture.
constexpr float kMenuTop = 640, kTabRowHeight = 130;
constexpr float kSideWidgetsY = -350;  ///< From the top, under the ball counter.
constexpr Color kDarkPicture{0.34f, 0.33f, 0.45f, 1};

/// A picture for each pro level, by its id.
const ChallengeLevelLevelDataList kProPictures{{{500, Sprite::Icon("fire")},
                                                {501, Sprite::Icon("lightning")},
                                                {502, Sprite::Icon("skull")},
                                                {503, Sprite::Icon("crown")},
                                                {504, Sprite::Icon("trophy")}}};

// A row

void AddPicture(ChallengeLevelRow& row, Parent root, std::string badge) {
    // Has to run before the faces are added, since the lost and locked faces place their marks by
    // `_levelImage`. The border's plate is only a starting look: BuildRow gives the row a plate
    // for each state, with the same corner radius of 40.
    row._border = AddImage(root, "Border", Plate(kGreen, 40), At(165, 0, {270, 270}, anchor::kLeft));
    Image& well = AddImage(*row._border, "Well", Sunken(kSky, 30), Inside(16));
    row._levelImage = AddImage(well, "Picture", {}, Inside(34));
    row._levelText = AddLabel(root, "", At(kFaceX, 118, {520, 70}), kHeading.Size(60));
    // AddTag returns the text, so the step up to its parent gets the whole tag. Turning or hiding
    // only the text would leave its plate behind.
    row._redCorner = AddTag(root, std::move(badge), At(-106, -54, {150, 60}, anchor::kTopRight), kRed)
                         .transform.Parent()
                         ->gameObject;
    row._redCorner->transform.SetLocalEulerAngles({0, 0, -8});
}

/// The prize, with its label to the left of the coin.
std::pair<Text*, Text*> AddPrizeLine(Parent face, float y) {
    Text& label = AddLabel(face, "PRIZE", At(kFaceX - 130, y, {180, 60}), kLabel.Size(46));
    const IconLabel prize = AddIconLabel(face, "coin", "", At(kFaceX + 90, y, {250, 70}), kLabel.Size(58));
    // The pointers stay good after the return: `prize` is a local, but its `label` is a reference
    // to a component that lives in the tree.
    return {&label, &prize.label};
}

void AddPlayFace(ChallengeLevelRow& row, Parent root) {
    GameObject& face = AddGroup(root, "PlayFace");
    row._playParent = face;
    const auto [label, prize] = AddPrizeLine(face, 38);
    row._playPrizeLabelText = *label;
    row._playPrizeText = *prize;
    Button& play = AddBlankButton(face, "Play", At(kFaceX, -76, {440, 124}));
    row._playButton = play;
    // The word, the coin and the fee share one layout row, so they stay centred together however
    // many digits the fee has.
    HorizontalLayout& line = AddRow(play, OnFace(), 16);
    row._playText = AddLabel(line, "PLAY", {}, kHeading.Size(56));
    AddIcon(line, "coin", Sized(58, 58));
    row._feeText = AddLabel(line, "", {}, kHeading.Size(56));
    // Four units larger than the button on each side and made after it, so it covers the button
    // completely. Its object is kept so that the row can show it when the player has too few
    // coins.
    Image& blocker = AddCard(face, At(kFaceX, -76, {448, 132}), kGrey.WithAlpha(0.92f));
    AddLabel(blocker, "NEED MORE COINS", Inside({20, 20, 8, 12}), kLabel.Size(40));
    row._playMoneyBlocker = blocker.gameObject;
}

/// The replay button, whose lower line is "FREE" while lives remain and the rewarded lives once none do.
ChallengeLevelRow::ReplayFace AddReplayFace(Parent root, std::string name, Color color) {
    // Used for both the won and the lost face. The struct collects the parts that the two have in
    // common, so that the row can treat them alike; what differs is added by AddReplayFaces.
    ChallengeLevelRow::ReplayFace face;
    face.parent = AddGroup(root, std::move(name));
    Button& button = AddBlankButton(*face.parent, "PlayAgain", At(kFaceX, -54, {440, 120}), color);
    face.button = button;
    face.playText = AddLabel(button, "PLAY AGAIN", At(0, 22, {380, 56}), kHeading.Size(50));
    face.freeText = AddLabel(button, "FREE", At(0, -26, {300, 44}), kLabel.Size(40).Tinted(kYellow));
    // Lies at the same height as "FREE", so only one of the two may be visible. It is hidden
    // below, which makes the free replay the starting state.
    GameObject& ad = AddGroup(button, "MoreLives", At(0, -26, {380, 48}));
    face.rwParent = ad;
    HorizontalLayout& line = AddRow(ad, Inside(), 10);
    Image& video = AddIcon(line, "video_ad", Sized(46, 46));
    face.rwIcons = AddLoadingSign(video);
    face.rwTextMoreLives = AddLabel(line, "", {}, kLabel.Size(38));
    ad.SetActive(false);
    face.livesLeft = AddLabel(*face.parent, "", At(kFaceX, -136, {400, 36}), kBody.Size(kSmallText));
    return face;
}

void AddReplayFaces(ChallengeLevelRow& row, Parent root) {
    row._playAgainSuccess = AddReplayFace(root, "WonFace", kNeutral);
    GameObject& won = *row._playAgainSuccess.parent;
    AddIconLabel(won, "check", "COMPLETED", At(kFaceX - 80, 40, {300, 60}), kLabel.Size(44).Tinted(kGreen));
    // A group around the text, so that the best result can be hidden without touching "COMPLETED"
    // beside it.
    row._playAgainSuccessBestMoveParent = AddGroup(won, "BestMoves", At(kFaceX + 150, 40, {200, 60}));
    row._playAgainSuccessBestMovesText = AddLabel(*row._playAgainSuccessBestMoveParent, "", Inside(), kCaption);

    row._playAgainFail = AddReplayFace(root, "LostFace", kOrange);
    GameObject& lost = *row._playAgainFail.parent;
    const auto [label, prize] = AddPrizeLine(lost, 40);
    row._playAgainFailPrizeLabelText = *label;
    row._playAgainFailPrizeText = *prize;
    // Made as a child of the picture so that it is centred there, then moved under the lost face
    // with its world position kept. It stays over the picture but appears and disappears with the
    // face. The tilt is set before the move, and the move keeps it.
    row._playAgainFailText = AddLabel(*row._levelImage, "FAILED", At(0, 0, {220, 70}), kHeading.Size(54));
    row._playAgainFailText->transform.SetLocalEulerAngles({0, 0, 12});
    row._playAgainFailText->transform.SetParent(lost.transform, true);
}

void AddLockedFace(ChallengeLevelRow& row, Parent root) {
    GameObject& face = AddGroup(root, "LockedFace");
    row._lockedParent = face;
    // The same step as for "FAILED": centred on the picture first, then handed to the locked face,
    // so that the lock shows only with it.
    AddIcon(*row._levelImage, "lock", Sized(140, 140)).transform.SetParent(face.transform, true);
    row._lockedUnlockText = AddLabel(face, "UNLOCKS", At(kFaceX, 30, {400, 60}), kLabel.Size(48));
    row._lockedLevelText = AddLabel(face, "", At(kFaceX, -60, {420, 90}), kTitle.Size(74));
}

// Runs once for each row made from a tab's template. The card goes first to lie beneath the rest,
// then the picture, which the faces depend on. All four faces are built into every row and none is
// hidden here, so the row component must pick one before the row makes sense to a player.
void BuildRow(GameObject& root, std::string_view badge) {
    Put(root, At(0, 0, kRowSize));
    AddCard(root, Inside());
    auto& row = root.Add<ChallengeLevelRow>();
    AddPicture(row, root, std::string(badge));
    AddPlayFace(row, root);
    AddReplayFaces(row, root);
    AddLockedFace(row, root);
    // One border plate for each state of the row. They repeat the border's radius of 40, so that a
    // change of state alters only the colour.
    row._playBorderSprite = Plate(kGreen, 40);
    row._playAgainBorderSprite = Plate(kBlue, 40);
    row._failBorderSprite = Plate(kRed, 40);
    row._lockedSprite = Plate(kGrey, 40);
    row._textGreenStroke = Darker(kGreen, 0.7f);
    row._textRedStroke = Darker(kRed, 0.6f);
    row._textBlueStroke = Darker(kBlue, 0.6f);
    row._levelImageDarkColor = kDarkPicture;
}

// The menu

ChallengeLevelTab& AddLevelsTab(Parent strip, std::string name, float x, ChallengeLevelTabType type,
                                std::string badge) {
    // Fills the strip in both directions and is shifted by `x`, so a tab at 1080 lies exactly one
    // page to the right of the tab at 0.
    auto& list = AddScroller<ScrollView>(strip, std::move(name), {{x, 0}, {}, anchor::kCenter, {1, 1}});
    auto& tab = list.gameObject.Add<ChallengeLevelTab>();
    tab._type = type;
    // A single column with 30 units between the rows; the rows must be put into this rect, not
    // into the scroller itself.
    tab._content = FillWithGrid(list, 1, kRowSize, 30).rect;
    // The builder runs later, when a row is needed, so it captures its own copy of the badge. The
    // badge is also part of the template's name, which keeps the pro and puzzle rows apart.
    tab._challengeLevelRowTemplate = {"ChallengeLevelRow" + badge,
                                      [badge](GameObject& root) { BuildRow(root, badge); }};
    return tab;
}

// Made for two tabs: index 0 lands at -190 and index 1 at 190. At 340 wide they leave a gap of 40
// between them. A third index would land at 570, beyond the edge of a 1080 wide row.
ChallengeLevelTabButton& AddTabButton(ChallengeLevelPanel& menu, Parent row, int index, std::string text) {
    const TextButton tab = kit::AddTab(row, text + "Tab", text, At(float(index * 2 - 1) * 190, 0, {340, 116}));
    auto& button = tab.button.gameObject.Add<ChallengeLevelTabButton>();
    button._index = index;
    button._button = tab.button;
    button._textRect = tab.label.rect;
    button._buttonActiveYPos = 14;
    button._textActiveYPos = 4;
    button._image = tab.button.gameObject.Get<Image>();
    button._selectedSprite = TabShape(true);
    button._defaultSprite = TabShape(false);
    // The list is in order of the calls, so the tabs must be added by rising index for a button's
    // `_index` to match its place here.
    menu._tabButtons.emplace_back(button);
    return button;
}

void AddTabs(ChallengeLevelPanel& menu, Parent safe) {
    GameObject& tabs =
        AddGroup(safe, "Tabs", At(0, -kMenuTop - kTabRowHeight / 2, {1080, kTabRowHeight}, anchor::kTop));
    menu._tabButtonsParent = tabs;
    // Hidden at first, and the list below starts at kMenuTop as if there were no tabs.
    tabs.SetActive(false);
    menu._proLevelsWarningIcon = AddWarningIcon(AddTabButton(menu, tabs, 0, "PRO"));
    menu._puzzleLevelsWarningIcon = AddWarningIcon(AddTabButton(menu, tabs, 1, "PUZZLE"));

    GameObject& levels = AddGroup(safe, "Levels", Inside(Padding{.top = kMenuTop, .bottom = kBannerHeight + 20}));
    menu._levelParentsRect = levels.Get<RectTransform>();
    // Where the list has to begin once the tabs are shown: they are centred at 705 and 130 high,
    // so they take up 640 to 770 from the top, and 640 + 130 = 770.
    menu._levelsParentPuzzleTopPos = kMenuTop + kTabRowHeight;
    // One page wide and as high as the list area. Both tabs are its children, so moving this one
    // rect slides from one page to the other.
    GameObject& strip = AddGroup(levels, "Strip", {{}, {1080, 0}, anchor::kCenter, {0, 1}});
    menu._tabsParent = strip.Get<RectTransform>();
    menu._proLevelsTab = AddLevelsTab(strip, "ProLevels", 0, ChallengeLevelTabType::CHALLENGE_LEVELS, "PRO");
    menu._proLevelsTab->_challengeLevelLevelDataList = kProPictures;
    menu._proLevelsTab->_challengeLevelDefaultLevelImage = Sprite::Icon("star");
    menu._puzzelLevelsTab = AddLevelsTab(strip, "PuzzleLevels", 1080, ChallengeLevelTabType::PUZZLE_LEVELS, "PUZZLE");
    menu._puzzelLevelsTab->_challengeLevelDefaultLevelImage = Sprite::Icon("puzzle");
    // Hidden only after its fields are set; it waits one page to the right of the pro levels.
    menu._puzzelLevelsTab->gameObject.SetActive(false);
}

/// A round friend who breathes, looks about and now and then hops.
void AddCharacter(ChallengeLevelPanel& menu, Parent parent, const Place& place) {
    using Figure = ChallengeLevelCharacter;
    GameObject& root = AddGroup(parent, "Character", place);
    // The shadow is a sibling of the body, not its child, so it stays on the ground while the body
    // jumps and tilts.
    Image& shadow = AddImage(root, "Shadow", Flat(kInk.WithAlpha(0.25f), Shape::kRound), At(0, -98, {150, 34}));
    GameObject& body = AddGroup(root, "Body", At(0, 0, {190, 190}));
    AddImage(body, "Ball", Raised(kOrange, Shape::kRound));
    GameObject& eyes = AddGroup(body, "Eyes", At(0, 18, {120, 60}));
    for (const float x : {-30.f, 30.f}) {
        Image& eye = AddImage(eyes, "Eye", Flat(kWhite, Shape::kRound), At(x, 0, {44, 54}));
        AddImage(eye, "Pupil", Flat(kInk, Shape::kRound), At(4, -4, {22, 26}));
    }
    AddImage(body, "Mouth", Flat(kInk, Shape::kRound), At(0, -40, {46, 20}));

    auto& animator = root.Add<Animator>();
    // Keys are a time in seconds, a value and an optional ease. This state ends at the scale it
    // began with, so the loop has no visible seam.
    animator.AddState(Figure::kRelax, 1.6f)
        .UniformScale(body.transform, {{0, 1}, {0.8f, 1.04f, Ease::InOutSine}, {1.6f, 1, Ease::InOutSine}})
        .Loop();
    // Plays once. The eyes start and end at (0, 18), where they were placed above, so a change of
    // that place must be made here too or they will jump.
    animator.AddState(Figure::kLook, 1.4f)
        .Position(eyes.transform, {{0, {0, 18, 0}}, {0.3f, {-22, 16, 0}}, {0.8f, {22, 16, 0}}, {1.2f, {0, 18, 0}}})
        .Rotation(body.transform, {{0, {}}, {0.3f, {0, 0, 8}}, {0.8f, {0, 0, -8}}, {1.2f, {}}});
    // Up 90 units in 0.35 seconds, easing out, and down again by 0.7, easing in, as a thrown body
    // moves; the last 0.2 seconds are rest. The shadow shrinks to 0.6 at the same moment as the
    // body is highest.
    animator.AddState(Figure::kJump, 0.9f)
        .Position(body.transform, {{0, {}}, {0.35f, {0, 90, 0}, Ease::OutQuad}, {0.7f, {}, Ease::InQuad}})
        .UniformScale(shadow.transform, {{0, 1}, {0.35f, 0.6f}, {0.7f, 1}});
    menu._characterSkeleton.animator = animator;
}

/// Only for a debugger: it starts the first pro level without its fee.
void AddTestButton(Parent parent) {
    // Without the debugger the button is never created, so nothing else may count on finding it.
    if (!RemoteValues::DebuggerActive()) return;
    const Place place = At(kMargin + 90, kBannerHeight + 60, {180, 90}, anchor::kBottomLeft);
    Button& button = AddButton(parent, "ProLevelTest", "TEST", place, kGrey).button;
    auto& test = button.gameObject.Add<ChallangeLevelTestButton>();
    button.onClick.Subscribe(test, [&test] { test.OnClick(); });
}

ChallengeLevelPanel& AddMenu(Parent parent) {
    // The menu has a canvas of its own, so its order is set apart from the rest of the panels. The
    // object is switched off before its contents are added.
    GameObject& root = AddGroup(parent, "ChallengeLevelPanel").Add<Canvas>(kMenuOrder).gameObject;
    auto& menu = root.Add<ChallengeLevelPanel>();
    root.SetActive(false);
    // The plain colour given to AddBackdrop is replaced at once by a gradient from purple to a
    // darker navy. The backdrop hangs on the root, not on the safe area, so it also fills the
    // screen behind a notch.
    AddBackdrop(root, Lerp(kNavy, kPurple, 0.3f)).sprite =
        Shape{.top = Darker(kPurple, 0.2f), .bottom = Darker(kNavy, 0.5f)};
    GameObject& safe = AddGroup(root, "Safe").Add<UISafeArea>().gameObject;
    menu._swipeDetector = root.Add<UISwipeDetector>();
    // The whole menu takes swipes, not just the list, so the pages can also be turned from the
    // header.
    menu._swipeDetector->swipeArea = root.Get<RectTransform>();

    constexpr float kRow = -88;
    menu._backButton =
        AddIconButton(safe, "Close", "arrow_left", At(kMargin + 60, kRow, {120, 126}, anchor::kTopLeft), kRed).button;
    menu._currencyText = AddPill(safe, "coin", "", At(-kMargin - 130, kRow, {260, 84}, anchor::kTopRight)).label;
    menu._headerText = AddRibbon(safe, "CHALLENGES", At(0, -250, {640, 150}, anchor::kTop), kPink);
    menu._headerLabelStroke = Darker(kPink, 0.7f);
    AddCharacter(menu, safe, At(0, -470, {240, 240}, anchor::kTop));
    AddTabs(menu, safe);
    AddTestButton(safe);
    return menu;
}

// While playing

ChallengeLevelInGamePanel& AddInGamePanel(Parent parent) {
    auto& panel = AddGroup(parent, "ChallengeLevelInGamePanel").Add<ChallengeLevelInGamePanel>();
    panel.gameObject.SetActive(false);
    GameObject& top = AddGroup(panel, "Top", Strip(anchor::kTop, 0)).Add<UISafeArea>().gameObject;
    // In the middle of the top row, which these levels leave free of the level's name: a short road's finish fills
    // the top of the view below it, and the combo counter the right-hand side.
    const IconLabel lives = AddPill(top, "ball", "", At(0, kHudTopRow, {240, 84}, anchor::kTop));
    AddTag(lives.root, "LIVES", At(0, 56, {140, 50}), kPink);
    panel._livesText = lives.label;

    // Beside the road, under the ball counter of the left-hand side.

    GameObject& moves =
        AddCard(top, At(kMargin + 142, kSideWidgetsY - 20, {284, 150}, anchor::kTopLeft), kNavy).gameObject;
    moves.name = "Moves";
    panel._inputPanel = moves;
    // The moves stand beside the road and not over the booster row, so the panel is left without
    // an object there.
    panel.aboveBoosters.reset();
    AddLabel(moves, "MOVES", At(-46, 34, {170, 60}), kLabel.Size(44));
    const Bar bar = AddBar(moves, At(0, -34, {244, 48}), kOrange);
    panel.fillImage = bar.fill;
    panel.fillImage->SetFillAmount(1);
    // Parented to the fill, and each line is as high as the bar, 48 units. The template only
    // anchors a line to the left edge; its place along the bar is up to the component that makes
    // it.
    auto& lines = AddGroup(bar.fill, "Lines").Add<MoveCountPanelLineParent>();
    lines.lineTemplate = {"MoveLine", [](GameObject& root) {
                              Put(root, At(0, 0, {6, 48}, anchor::kLeft));
                              AddImage(root, "Line", Flat(kInk));
                          }};
    panel.moveCountPanelLineParent = lines;
    panel.moveCountText = AddLabel(moves, "", At(84, 34, {90, 76}), kTitle.Size(68));
    return panel;
}

void AddInvitation(GameUi& ui) {
    auto& popup = ui.AddPopup<ChallengeLevelPopUpPanel>();
    GameObject& card = AddPopupFrame(popup, "PRO LEVELS", {880, 1000}, kPink).card;
    GameObject& window = AddShowcase(card, At(0, 170, {740, 380}), kPurple);
    // AddShowcase brings the spinning part with it. It is found by its Spin component, so the
    // popup depends on the showcase having one.
    popup.iconBackground = window.GetComponentInChildren<Spin>()->gameObject;
    AddIcon(window, "trophy", Sized(280, 280)).gameObject.Add<Pulse>();
    popup.descriptionText = AddLabel(card, "", At(0, -110, {720, 140}), kBody.Size(54));
    popup.playButton = AddButton(card, "Play", "PLAY", At(0, -290, {480, 150})).button;
    popup.playButton->gameObject.Add<Pulse>(0.04f);
    popup.noThanksButton = AddLinkButton(card, "NoThanks", "NO, THANKS", At(0, -440)).button;
}

// The results

ChallengeLevelFailPanel& AddFailPanel(const GameUi& ui, Parent parent) {
    auto& panel = AddGroup(parent, "ChallengeLevelFailPanel").Add<ChallengeLevelFailPanel>();
    panel.gameObject.SetActive(false);
    AddResultBackdrop(panel, Darker(kPurple, 0.45f));
    AddRays(panel, At(0, 170, {1100, 1100}), kPink);
    panel._header = AddHeadline(panel, "", kRed);
    panel._headerOutlineColor = Darker(kRed, 0.7f);
    ui.AddStageView(panel, At(0, 170, {600, 600})).gameObject.Add<PopIn>();
    panel.loss.motivationText = AddLabel(panel, "", At(0, -220, {900, 80}), kLabel.Size(56));

    // Shares its place and size with the ad button below, so the panel must show only one of them:
    // this one for a free retry, the other for more lives.
    Button& retry = AddBlankButton(panel, "Retry", At(0, -400, {660, 176}));
    AddFace(retry, "restart", "RETRY");
    AddTag(retry, "FREE", At(270, 70, {140, 56}), kPink);
    panel._retryButton = retry;
    retry.gameObject.Add<Pulse>(0.04f);
    // The label carries the marker `<lives_count>` where the number belongs, and the panel keeps
    // the text to fill it in. New wording has to keep the marker.
    const IconButton more = AddAdButton(panel, "MoreLives", "+<lives_count> LIVES", At(0, -400, {660, 176}));
    panel._moreLivesRWButton = more.button;
    panel._moreLivesButtonText = more.label;
    panel.loss.adIcons = AddLoadingSign(more.icon);
    panel.loss.continueButton = AddLinkButton(panel, "Continue", "BACK TO LEVELS", At(0, -600)).button;
    return panel;
}

ChallengeLevelSuccessPanel& AddSuccessPanel(const GameUi& ui, Parent parent) {
    auto& panel = AddGroup(parent, "ChallengeLevelSuccessPanel").Add<ChallengeLevelSuccessPanel>();
    panel.gameObject.SetActive(false);
    GameObject& content = AddHidden(panel, "Result");
    panel.completeContent = content;
    panel.currencyText = AddWinHeader(content, StageArt(ui), Lerp(kBlue, kPurple, 0.45f), "CHALLENGE WON!", kPink, 15);

    auto& bar = AddMultiplierBar(content, {0, -215});
    panel.challengeLevelDynamicBar = bar;
    // The panel's `claimButton` is this whole group and not the button inside it, so the button
    // and its multiplier badge pulse, show and hide together.
    GameObject& holder = AddGroup(content, "Offer", At(0, -420));
    holder.Add<Pulse>(0.03f);
    panel.claimButton = holder;
    const MultiplierClaim claim = AddMultiplierClaim(holder);
    // This button and the "NO, THANKS" one are connected to the panel here; the free retry and ad
    // buttons of the fail panel are only stored in fields.
    OnClick(claim.button, panel, &ChallengeLevelSuccessPanel::OnClaimButtonClicked);
    panel.adIcons = claim.adIcons;
    // The amount on the button and the badge's label go to the bar, which can then change both as
    // its multiplier moves; the badge's rect and image go to the panel.
    bar.extraClaimText = claim.amount;
    const MultiplierBadge badge = AddMultiplierBadge(holder, "");
    panel.extraXContent = badge.rect;
    panel.extraXContentImage = badge.image;
    panel.xContentColors.assign(std::begin(kMultiplierColors), std::end(kMultiplierColors));
    bar.bonusText = badge.label;

    Button& close = AddLinkButton(content, "NoThanks", "NO, THANKS", At(0, -600)).button;
    panel.closeButton = OnClick(close, panel, &ChallengeLevelSuccessPanel::OnCloseButtonClicked);
    close.gameObject.Add<PopIn>();
    return panel;
}

/// On the start screen's right-hand column, with a badge while the newest open level waits to be played.
void AddOpener(GameUi& ui) {
    // The handler gets the button for its presses, while the start panel gets the object around
    // it, so hiding that takes the warning badge away as well.
    GameObject& root = AddGroup(ui.rightColumn, "ChallengeLevels", At(0, 0, GameUi::kSideButton));
    Button& button = AddIconButton(root, "ChallengeLevels", "trophy", Inside(), kOrange, "PRO").button;
    root.Add<ChallengeLevelMainPanelButton>()._warningIcon = AddWarningIcon(button);
    ui.handler.challengeLevelButton = button;
    ui.startPanel.challengeLevelButton = root;
}

}  // namespace

void AddChallengeScreens(GameUi& ui) {
    auto& controller = AddGroup(ui.panels, "ChallengeLevels").Add<ChallengeLevelPanelController>();
    // Braced lists are evaluated from left to right, so the menu is created first and the fail
    // panel last. Each starts inactive, and the controller decides which one to open.
    controller.panels = {AddMenu(controller), AddInGamePanel(controller), AddSuccessPanel(ui, controller),
                         AddFailPanel(ui, controller)};
    ui.manager.challengeLevelPanelController = controller;
    AddInvitation(ui);
    AddOpener(ui);
}

}  // namespace vorrkal
