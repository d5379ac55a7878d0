/*
 * Builds the three league panels that lie over the table: the ladder with its rewards, the
 * full-screen league change, and the end-of-season claim. Each builder creates an inactive root
 * with the panel component on it, hangs the visuals beneath and stores references to them in the
 * component's fields for it to drive. Leagues follow the order of kLeagueStyles, so a league id
 * indexes the ladder's emblems and the change panel's clips alike.
 */
#include "content/art/Particles.h"
#include "content/screens/LeagueScreen.h"
#include "content/screens/Rewards.h"
#include "meta/league/screens/LeaderboardClaimRewardPanel.h"
#include "meta/league/screens/LeaderboardInfoPanel.h"
#include "meta/league/screens/LeaderboardLeagueAnimation.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr float kInfoWidth = 630;
constexpr float kEmblemY = 90;

// The root is switched off before the component goes on, so the panel is never attached to an
// active object and stays out of sight while its builder adds the rest.
template <class Panel>
Panel& AddHiddenPanel(Parent parent, std::string name) {
    GameObject& root = AddGroup(parent, std::move(name));
    root.SetActive(false);
    return root.Add<Panel>();
}

// Serves as the builder of the LeagueInfoRow template, so it has to leave a bare object complete,
// with size, component and references. The height of 172 must match the grid cell in
// AddInfoContents.
void BuildInfoRow(GameObject& root) {
    auto& row = Put(root, Sized(kInfoWidth, 172)).Add<LeaderboardInfoPanelRow>();
    AddImage(root, "Plate", Plate(kSky));
    Text& range = AddTag(root, "", At(106, 4, {164, 104}, anchor::kLeft), kPurple);
    row.rangeText = range;
    row.rewardsContent = AddRow(root, Inside({204, 24, 0, 8}), 16).gameObject;
    row.tiles = RewardChips(100);
    row.plusTemplate = {"RewardPlus",
                        [](GameObject& plus) { Put(plus, Sized(48, 48)).Add<Image>(Sprite::Icon("plus")); }};
}

void AddInfoContents(LeaderboardInfoPanel& panel, GameObject& card) {
    // Both layouts below take this same rectangle, so they overlap and only one of them can
    // sensibly be active.
    const Place side = At(92, 0, {kInfoWidth, 1000});
    Image& single = AddWell(card, side);
    panel.singleParent = single.gameObject;
    AddLabel(single, "Rank up to win", At(0, -84, {560, 80}, anchor::kTop), kBody.Size(60));
    panel.singleDisplay = AddRewardDisplay(single, At(0, -50, {kInfoWidth - 40, 700}));
    panel.singleDisplay->tiles.noAdsUnit = "";

    panel.multipleParent = AddGroup(card, "Places", side);
    AddLabel(*panel.multipleParent, "Finish the season in these places to win", At(0, -74, {560, 140}, anchor::kTop),
             kBody);
    auto& list = AddScroller<ScrollView>(*panel.multipleParent, "PlaceList", Inside({.top = 160}));
    panel.infoTournamentRowParent = FillWithGrid(list, 1, {kInfoWidth, 172}, 26).gameObject;
    panel.infoTournamentRowTemplate = {"LeagueInfoRow", BuildInfoRow};
}

/// The emblem spins away, or bursts open; the name goes and comes with it.
LeagueIDSkeletonAnimation AddEmblemClips(Animator& animator, Transform& name, int id) {
    // The emblem's name is the prefix of both state names, so id 0 yields league_bronze_open and
    // league_bronze_close. The returned record repeats these strings, which must stay identical to
    // the registered ones.
    const std::string icon = kLeagueStyles[id].emblem;
    Transform& emblem = AddIcon(animator, icon, At(0, kEmblemY, {620, 620})).transform;
    emblem.gameObject.SetActive(false);
    // The emblem overshoots to 1.3 at 0.3 s, dips to 0.94 and settles at 1 by 0.8 s, while its
    // tilt swings from 40 degrees through -8 and 3 to rest. The name waits until 0.25 s; it is one
    // label shared by all the leagues' clips, so each clip has to set its scale itself.
    animator.AddState(icon + "_open", 1)
        .Visible(emblem.gameObject, 0)
        .UniformScale(emblem, {{0, 0}, {0.3f, 1.3f, Ease::OutCubic}, {0.55f, 0.94f}, {0.8f, 1}})
        .Rotation(emblem, {{0, {0, 0, 40}}, {0.3f, {0, 0, -8}, Ease::OutCubic}, {0.6f, {0, 0, 3}}, {0.85f, {}}})
        .UniformScale(name, {{0.25f, 0}, {0.6f, 1, Ease::OutBack}});
    // Closing starts from the pose in which opening ends, scale 1 and no rotation, so the two join
    // without a jump.
    animator.AddState(icon + "_close", 0.5f)
        .Visible(emblem.gameObject, 0)
        .UniformScale(emblem, {{0, 1}, {0.5f, 0, Ease::InBack}})
        .Rotation(emblem, {{0.15f, {}}, {0.5f, {0, 0, -120}, Ease::InQuad}})
        .UniformScale(name, {{0, 1}, {0.3f, 0, Ease::InBack}});
    return {.ID = id,
            .OpenAnimationName = icon + "_open",
            .CloseAnimationName = icon + "_close",
            .ParticlePlayTime = 0.2f,
            .ParticleYPos = kEmblemY,
            .SteadyParticleSize = {7, 7, 0},
            .GlowAnimStartTime = 0.15f,
            .GlowYPos = kEmblemY};
}

// Both systems hang from the panel and not from the stage, so the stage's CanvasGroup has no
// effect on them.
void AddChangeParticles(LeaderboardLeagueAnimation& panel) {
    ParticleSettings stars = fx::OnDemand(fx::Stars(kYellow, 28));
    stars.spread = 180;
    stars.speed = {12, 26};
    stars.life = {0.8f, 1.3f};
    panel.changeParticle = AddGroup(panel, "Stars", {}).Add<ParticleSystem>(fx::OverCanvas(stars));
    panel.steadyParticle = AddGroup(panel, "Sparkles", {}).Add<ParticleSystem>(fx::OverCanvas(fx::Sparkle(kWhite, 0)));
}

}  // namespace

LeaderboardInfoPanel& AddLeagueInfoPanel(Parent parent) {
    auto& panel = AddHiddenPanel<LeaderboardInfoPanel>(parent, "LeagueInfoPanel");
    AddDim(panel);
    const PopupFrame frame = AddPopupFrame(panel, "", {960, 1420});
    frame.card.Get<RectTransform>().SetAnchoredY(20);
    panel.title = frame.title;
    frame.title.fontSize = 56;
    GameObject& inside = AddGroup(frame.card, "Contents", At(0, 56));
    // The pitch is the panel's own constant, so the spacing built here and the one the class knows
    // can't drift apart.
    const LeagueLadder ladder = AddLeagueLadder(inside, {-332, 0}, LeaderboardInfoPanel::kLadderPitch);
    panel.leaguesMask = ladder.shade;
    panel.currentLeagueImg = ladder.highlight;
    panel.leagueIcons = ladder.emblems;
    AddInfoContents(panel, inside);
    panel.continueButton =
        AddButton(frame.card, "LeagueInfoClose", "OK", At(0, 152, {400, 144}, anchor::kBottom)).button;
    return panel;
}

LeaderboardLeagueAnimation& AddLeagueChangePanel(Parent parent) {
    auto& panel = AddHiddenPanel<LeaderboardLeagueAnimation>(parent, "LeagueChangePanel");
    panel.background = AddImage(panel, "LeagueChangeSkip", Flat(kDim.WithAlpha(1)));
    // The opaque backdrop is itself the close button, so a tap on it closes from wherever it
    // lands. Squashing is off because it would deform the whole backdrop.
    panel.closeButton = MakeButton(*panel.background);
    panel.closeButton->squashes = false;

    panel.skeletonView = AddGroup(panel, "Emblems").Add<CanvasGroup>();
    GameObject& stage = panel.skeletonView->gameObject;
    AddImage(stage, "Sky", Shape{.top = Color::Hex(0x4B2BB8), .bottom = Color::Hex(0x171250)});
    panel.glowImage = AddGroup(stage, "Glow", {}).Add<CanvasGroup>();
    AddRays(*panel.glowImage, Sized(1400, 1400));
    panel.skeleton = stage.Add<Animator>();
    panel.headlineText = AddRibbon(stage, panel.promotedHeadline, At(0, 640), kOrange);
    panel.leagueNameText = AddLabel(stage, "", At(0, -390, {940, 170}), kPrize.Size(118));
    AddLabel(stage, "Tap to continue", At(0, -700)).gameObject.Add<Pulse>();
    // The name label must exist by now, because every clip animates its transform. Pushing in id
    // order keeps list index and league id equal.
    for (int id = 0; id < std::ssize(kLeagueStyles); ++id)
        panel.leagueAnimation.push_back(AddEmblemClips(*panel.skeleton, panel.leagueNameText->transform, id));
    AddChangeParticles(panel);
    return panel;
}

LeaderboardClaimRewardPanel& AddLeagueClaimPanel(Parent parent) {
    auto& panel = AddHiddenPanel<LeaderboardClaimRewardPanel>(parent, "LeagueClaimPanel");
    AddDim(panel);
    const auto button = [](GameObject& card, const char* name, const char* text) -> Button& {
        return AddButton(card, name, text, At(0, 164, {}, anchor::kBottom)).button;
    };

    // Both cards are built up front under one hidden root; the two parent fields let the panel
    // switch between them.
    GameObject& won = AddPopupFrame(panel, "YOUR PRIZE", {860, 1200}).card;
    panel.rewardsPanelParent = won;
    AddRays(won, At(0, 84, {780, 780}));
    panel.display = AddRewardDisplay(won, At(0, 84, {720, 700}));
    panel.claimButton = button(won, "LeagueClaim", "CLAIM");
    panel.claimButton->gameObject.Add<Pulse>();

    GameObject& missed = AddPopupFrame(panel, "SEASON OVER", {860, 1000}, kBlue).card;
    panel.noRewardsPanelParent = missed;
    AddGlow(missed, At(0, 180, {560, 460}), kSky);
    AddIcon(missed, "trophy", At(0, 180, {320, 320}));
    AddLabel(missed, "No prize this time.\nA new season has begun: climb higher!", At(0, -110, {640, 220}),
             kBody.Size(54));
    panel.continueButton = button(missed, "LeagueNoReward", "CONTINUE");
    return panel;
}

}  // namespace vorrkal
