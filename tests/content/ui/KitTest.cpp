/*
 * Builds sample screens from the kit's widgets and checks that they are cheap to draw and answer a
 * finger properly. Four builder functions fill a canvas: a game HUD, a reward popup, a task list
 * and a sheet of icon files. The fixture makes a new canvas for each test, and its photographs
 * both keep a picture and give the number of draw calls. The tests compare that number before and
 * after adding content, so the bare screen has to be captured first.
 */
#include "content/ui/Kit.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/render/Capture.h"
#include "engine/render/Showcase.h"
#include "support/Pictures.h"
#include "support/TouchTest.h"

namespace vorrkal::kit {
namespace {

using namespace theme;

void BuildHud(GameObject& root) {
    AddIconButton(root, "Settings", "gear", At(106, -110, {}, anchor::kTopLeft));
    AddIconToggle(root, "Sound", "sound", At(106, -274, {}, anchor::kTopLeft));
    AddIconToggle(root, "Vibration", "vibration", At(106, -438, {}, anchor::kTopLeft));
    AddLabel(root, "LEVEL 12", At(0, -90, {}, anchor::kTop), kHeading);
    AddBar(root, At(0, -170, {400, 48}, anchor::kTop)).fill.SetFillAmount(0.6f);
    AddPill(root, "coin", "1250.5", At(-166, -100, {}, anchor::kTopRight));
    AddBadge(AddIconButton(root, "Shop", "shop", At(-116, 300, {160, 168}, anchor::kRight), kPurple, "SHOP").button);
    AddIconButton(root, "Tasks", "tasks", At(-116, 90, {160, 168}, anchor::kRight), kPink, "TASKS");
    AddIcon(root, "hand", At(0, -120, {170, 170}));
    AddLabel(root, "<color=green><size=90>X2 MORE</size></color>\nBALLS", At(0, 120), kHeading);

    HorizontalLayout& upgrades = AddRow(root, At(0, 330, {1008, 400}, anchor::kBottom));
    // The first entry spells out std::tuple so that the list's type can be deduced; the other two
    // convert to it.
    for (const auto& [icon, title, color] :
         {std::tuple{"ball_count", "BALLS", kBlue}, {"lightning", "POWER", kRed}, {"income", "INCOME", kTeal}}) {
        Image& card = AddCard(upgrades, Sized(310, 400), color);
        AddLabel(card, title, At(0, 146));
        AddGlow(card, At(0, 30, {290, 290}));
        AddIcon(card, icon, At(0, 30, {160, 160}));
        AddTag(card, "LV 7", At(90, -30, {116, 52}), kPurple);
        // The red card tries a nine digit price in the same 266 wide button, and the teal card
        // shows the button switched off.
        AddPriceButton(card, title, color == kRed ? "123456789" : "120", At(0, -116, {266, 112})).button.interactable =
            color != kTeal;
    }
}

void BuildOffer(GameObject& root) {
    AddDim(root);
    GameObject& card = AddPopupFrame(root, "BIG REWARD").card;
    AddCloseButton(card);
    Image& well = AddWell(card, At(0, 160, {740, 450}), kSky);
    well.gameObject.Add<Mask>();
    AddRays(well, At(0, 30, {760, 760}), kWhite);
    AddIcon(well, "chest_open", At(0, 60, {290, 290}));
    AddIconLabel(well, "coin", "+500", At(0, -150), kPrize.Size(96));
    AddLabel(card, "Watch a short video and take the whole chest home!", At(0, -165, {700, 140}), kBody);
    AddAdButton(card, "Claim", "CLAIM", At(0, -350));
    AddLinkButton(root, "Decline", "No, thanks", At(0, -620));
}

void BuildList(GameObject& root) {
    AddBackdrop(root);
    AddRibbon(root, "DAILY TASKS", At(0, -140, {}, anchor::kTop), kOrange);
    HorizontalLayout& tabs = AddRow(root, At(0, -340, {}, anchor::kTop));
    AddTab(tabs, "Daily", "DAILY").button.gameObject.Get<Image>().sprite = TabShape(true);
    AddTab(tabs, "Weekly", "WEEKLY");
    Image& well = AddWell(root, Inside({kMargin, kMargin, 440, 260}), kNavy);
    GridLayout& rows = FillWithGrid(AddScroller<ScrollView>(well, "List", Inside(4)), 1, {950, 190});
    for (int i = 0; i < 12; ++i) {
        Image& row = AddCard(rows, {});
        AddIcon(row, i % 2 ? "trophy" : "star", At(100, 6, {130, 130}, anchor::kLeft));
        AddLabel(row, "Break 300 bricks", At(-60, 44, {460, 60}), kBody.Left());
        const Bar bar = AddBar(row, At(-60, -26, {460, 52}), kYellow);
        // Five steps fill the bar: row 5 passes 1 and reads 300/300, while row 11 passes 2.2 and
        // reads 660/300, so amounts past full are tried too.
        bar.fill.SetFillAmount(float(i) / 5);
        bar.label.text = fmt::format("{}/300", i * 60);
        AddButton(row, "Collect", "GET", At(-150, 5, {230, 120}, anchor::kRight));
    }
    AddButton(root, "Continue", "CONTINUE", At(0, 130, {}, anchor::kBottom), kNeutral);
}

void BuildIconSheet(GameObject& root) {
    AddBackdrop(root, kSky);
    GridLayout& grid = AddGrid(root, Inside(), 6, {150, 150});
    // Walks the folder itself, so a new icon file joins the sheet with no change here. The order
    // is whatever the file system gives.
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("icons"))) AddIcon(grid, file.path().stem());
}

class KitTest : public support::TouchTest {
protected:
    // Lets half a second pass before the capture, so the picture and the count come from a screen
    // that has been running and not from its first frame.
    Capture Photograph(const std::string& name) {
        RunSeconds(0.5);
        Capture capture = CaptureFrame();
        support::KeepPicture(capture.picture, name);
        return capture;
    }

    GameObject& root = GameObject::Create("Canvas").Add<Canvas>().gameObject;
};

TEST_F(KitTest, EverySampleAndIconIsDrawnInOneCall) {
    // Taken while the canvas has no children, so the difference below is the cost of the widgets
    // alone.
    const int emptyCalls = CaptureFrame().drawCalls;
    const std::pair<const char*, Recipe> samples[] = {
        {"hud", BuildHud}, {"offer", BuildOffer}, {"list", BuildList}, {"icons", BuildIconSheet}};
    // Nothing is cleared between samples: the offer is built over the HUD, and the icons lie over
    // all three earlier screens. The count must still stay one above the empty one, so the whole
    // pile has to share a single batch.
    for (const auto& [name, build] : samples) {
        build(root);
        EXPECT_EQ(Photograph(name).drawCalls, emptyCalls + 1) << name;
    }
}

TEST_F(KitTest, WorldTextsAndAPopupBatchOverTheShowcase) {
    showcase::BuildRoad();
    showcase::AddBalls(1000);
    BuildHud(root);
    // The HUD is already in this count, so its call is not charged to the signs.
    const int bareCalls = Photograph("road").drawCalls;
    GameObject& signs = GameObject::Create("Signs");
    // The signs alternate between x = -4 and x = 4 and run from z = 6 to z = 151. Odd ones face
    // the camera and even ones do not, yet both kinds together may add one call at most.
    for (int i = 0; i < 30; ++i)
        AddWorldLabel(signs, fmt::format("+{}", i), 1.6f, {i % 2 * 8 - 4, 3, 6 + 5 * i}, kPrize).facesCamera = i % 2;
    const int calls = Photograph("signs").drawCalls;
    BuildOffer(root);
    EXPECT_LE(calls, bareCalls + 1);
    // The popup joins the canvas that already holds the HUD, so it must add no call.
    EXPECT_EQ(Photograph("popup").drawCalls, calls);
    EXPECT_LT(calls, 60);
}

TEST_F(KitTest, APopupKeepsFingersOffTheScreenBelowAndItsButtonsClick) {
    BuildHud(root);
    BuildOffer(root);
    RunFrames(1);
    std::vector<std::string> names, sounds;
    for (const ReachableButton& button : ReachableButtons()) names.push_back(button.name);
    // The HUD's buttons still exist below the popup but must be missing here. The order is checked
    // too.
    EXPECT_THAT(names, testing::ElementsAre("Close", "Claim", "Decline"));

    Audio::Instance().onPlay.Subscribe(
        root, [&](const AudioClip& clip, const AudioSource&) { sounds.push_back(clip.Name()); });
    // Finds the button by its label, as the object itself is named Claim.
    EXPECT_TRUE(TapButton("CLAIM"));
    EXPECT_THAT(sounds, testing::ElementsAre("Click"));
}

}  // namespace
}  // namespace vorrkal::kit
