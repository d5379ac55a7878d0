/*
 * Builds the popups for rating, the special offer, three kinds of prize and the newly unlocked
 * level end. Each helper makes a popup component through GameUi, lays out its visuals and stores
 * the buttons and texts in the component's fields; captions such as the price and the coin reward
 * start blank. The three prize cards share one claim button, which brings the confetti with it.
 * AddOfferPopups is the entry point and also connects the opener that LevelEndPopups holds.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "content/screens/Rewards.h"
#include "ui/offers/RewardPopups.h"
#include "ui/offers/SpecialOfferPopupPanel.h"
#include "ui/results/RatePopup.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

/// The one button of a prize's card.
Button& AddClaimButton(Parent card) {
    Button& button = AddButton(card, "Claim", "CLAIM", At(0, 170, {540, 156}, anchor::kBottom)).button;
    button.gameObject.Add<Pulse>(0.04f);
    AddConfetti(card);
    return button;
}

void AddRatePopup(GameUi& ui) {
    auto& popup = ui.AddPopup<RatePopup>();
    GameObject& card = AddPopupFrame(popup, "HAVING FUN?", {880, 900}).card;
    GameObject& window = AddShowcase(card, At(0, 185, {740, 250}), kSky);
    for (int i = -2; i <= 2; ++i) {
        // Distance from the middle star shapes the arc. The centre one is 164 wide at y 14; the
        // outermost, with out = 2, shrink to 116, drop to 14 - 36 = -22 and stand 2 * 142 = 284 to
        // either side.
        const auto out = float(std::abs(i));
        Image& star = AddIcon(window, "star", At(float(i) * (154 - 6 * out), 14 - 9 * out * out, Vec2(164 - 24 * out)));
        star.transform.SetLocalEulerAngles({0, 0, -10.f * float(i)});
        star.gameObject.Add<Pulse>(0.08f);
    }
    AddLabel(card, "If you enjoy Vorrkal, please take a moment to rate it!", At(0, -30, {700, 140}), kBody);
    popup.rateButton = AddButton(card, "Rate", "RATE", At(178, -250, {340, 150})).button;
    popup.laterButton = AddButton(card, "Later", "LATER", At(-178, -250, {340, 150}), kNeutral).button;
}

SpecialOfferPopupPanel::LevelTexts AddUpgradeLine(Parent card, float y, const char* icon, std::string name) {
    Image& line = AddWell(card, At(0, y, {760, 230}));
    AddIcon(AddImage(line, "Tile", Plate(kSky), At(-260, 0, {190, 194})), icon, Inside({16, 16, 12, 22}));
    AddLabel(line, std::move(name), At(110, 58, {480, 70}), kBody.Size(54));
    AddIcon(line, "arrow_right", At(80, -36, {72, 72}));
    // The order matters: the first tag lies left of the arrow and the second right of it, so
    // swapping them would swap the two figures.
    return {AddTag(line, "", At(-52, -36, {170, 76}), kGrey), AddTag(line, "", At(240, -36, {224, 100}), kGreen)};
}

void AddSpecialOffer(GameUi& ui) {
    auto& popup = ui.AddPopup<SpecialOfferPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "SPECIAL OFFER", {900, 1080}, kPink).card;
    popup.ballCountTexts = AddUpgradeLine(card, 285, "ball_heap", "MORE BALLS");
    popup.incomeTexts = AddUpgradeLine(card, 35, "coin_pile", "INCOME");
    const IconButton buy = AddPriceButton(card, "BuyOffer", "", At(0, -205, {540, 156}));
    popup.claimButton = buy.button;
    popup.claimButtonText = buy.label;
    popup.noThanksButton = AddButton(card, "NoThanks", "NO, THANKS", At(0, -385, {420, 120}), kGrey).button;
}

void AddCoinPrize(GameUi& ui) {
    auto& popup = ui.AddPopup<RewardClaimPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "REWARD!", {880, 1040}).card;
    AddIcon(AddShowcase(card, At(0, 160, {740, 440}), kSky), "coin_pile", Sized(340, 340)).gameObject.Add<Pulse>();
    popup.rewardText = AddIconLabel(card, "coin", "", At(0, -160, {700, 140}), kPrize.Size(104)).label;
    popup.claimButton = AddClaimButton(card);
}

void AddSkinPrize(GameUi& ui) {
    auto& popup = ui.AddPopup<ShrineRewardPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "NEW BALLS!", {880, 1000}).card;
    ui.AddStageView(AddShowcase(card, At(0, 85, {740, 550}), kSky), Sized(720, 720));
    popup.claimButton = AddClaimButton(card);
}

void AddLevelEndPrizes(GameUi& ui) {
    auto& popup = ui.AddPopup<NewReachableLevelEndRewardPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "REWARDS!", {900, 1220}).card;
    popup.display = AddRewardDisplay(AddShowcase(card, At(0, 85, {760, 770}), kSky), Sized(720, 700));
    popup.claimButton = AddClaimButton(card);
}

/// A padlock on a dark disc, which rattles and springs open.
void AddPadlock(NewReachableLevelEndPopupPanel& popup, const Place& place) {
    GameObject& disc = AddImage(popup, "Lock", Plate(kNavy, Shape::kRound), place).gameObject;
    popup.lockParent = disc.Add<CanvasGroup>();
    GameObject& padlock = AddGroup(disc, "Padlock", At(0, 0));
    GameObject& shackle = AddGroup(padlock, "Shackle", At(0, 0));
    // The arch is a full ring cut by this mask, which spans y 25 to 195 within the shackle, so the
    // ring's lower part falls away. A straight leg continues the left side only, overlapping the
    // cut by 5.
    GameObject& arch = AddGroup(shackle, "Arch", At(0, 110, {260, 170}));
    arch.Add<Mask>();
    AddImage(AddImage(shackle, "Leg", Flat(kInk), At(-73, -20, {54, 100})), "Steel", Flat(kSilver),
             Inside({10, 10, 0, 0}));
    AddImage(AddImage(arch, "Rim", Ring(kInk, 100, 54), At(0, -90, {200, 320})), "Steel", Ring(kSilver, 90, 34),
             Inside(10));
    // Added after the shackle so that it hides the lower ends. Its top edge is at -64 + 110 = 46:
    // when the shackle rises by 64, the right end goes from 25 to 89 and comes free, while the leg
    // still reaches down to -6, inside the body.
    Image& body = AddImage(padlock, "Body", Raised(kGold, 48), At(0, -64, {280, 220}));
    AddImage(body, "Hole", Flat(kInk, Shape::kRound), At(0, 20, {56, 56}));
    AddImage(body, "Slot", Flat(kInk, Shape::kRound), At(0, -14, {24, 80}));

    const Vec3 tilt{0, 0, 12};
    // Set before the state is added, because the clip's length is read from it. The last key is at
    // 1.1, so the open lock holds still for the final 0.2 s.
    popup.clipSeconds = 1.3f;
    popup.lockAnimation = disc.Add<Animator>();
    // The rattle turns the whole padlock 12 degrees each way until 0.78. At 0.82 the padlock is
    // squeezed to 0.9, and at that moment the shackle starts to rise, so the lock seems to spring
    // open.
    popup.lockAnimation->AddState(popup.kClip, popup.clipSeconds)
        .Rotation(padlock.transform,
                  {{0.2f, {}}, {0.3f, tilt}, {0.42f, -tilt}, {0.54f, tilt}, {0.66f, -tilt}, {0.78f, {}}})
        .UniformScale(padlock.transform, {{0.7f, 1}, {0.82f, 0.9f}, {1.1f, 1.12f, Ease::OutBack}})
        .Position(shackle.transform, {{0.82f, {}}, {1.05f, {0, 64, 0}, Ease::OutBack}});
}

void AddLevelEndUnlock(GameUi& ui) {
    auto& popup = ui.AddPopup<NewReachableLevelEndPopupPanel>();
    // The prize and the lock's disc share this place, and the lock is added later, so it covers
    // the prize exactly.
    const Place middle = At(0, 100, {600, 610});
    AddRays(popup, At(0, 100, {1200, 1200}));
    AddIcon(AddImage(popup, "Prize", Plate(kSky, Shape::kRound), middle), "chest_closed", At(0, 16, {400, 400}))
        .gameObject.Add<Pulse>();
    AddPadlock(popup, middle);
    AddHeadline(popup, "NEW FINISH!", kOrange, 600);
    AddLabel(popup, "NEW PRIZES ARE WAITING", At(0, -320, {900, 80}), kLabel.Size(56).Tinted(kYellow));
    popup.continueText = AddLabel(popup, "TAP TO CONTINUE", At(0, -600), kHeading.Size(58)).gameObject;
    popup.continueText->Add<Pulse>();
    // Added last, so this button lies above everything else in the popup and gets the tap first.
    popup.onCompleteButton = MakeButton(AddGroup(popup, "Continue"));
}

}  // namespace

void AddOfferPopups(GameUi& ui) {
    LevelEndPopups::Instance().open = OpenLevelEndPopup;
    AddRatePopup(ui);
    AddSpecialOffer(ui);
    AddCoinPrize(ui);
    AddSkinPrize(ui);
    AddLevelEndPrizes(ui);
    AddLevelEndUnlock(ui);
}

}  // namespace vorrkal
