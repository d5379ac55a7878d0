/*
 * Supplies the pieces that screens put together, from hidden groups, headlines and confetti to the
 * multiplier bar and the claim button. The functions build under a given parent and return the
 * parts that the screen goes on to fill or wire. AddWinHeader combines several of them and takes
 * its picture as a function, so that screens can share the header with different art. StageArt
 * makes such a function for the stage view.
 */
#include "content/screens/ResultParts.h"

#include "content/art/Particles.h"
#include "content/screens/GameUi.h"
#include "ui/results/ChallengeLevelDynamicBar.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

GameObject& AddHidden(Parent parent, std::string name) {
    GameObject& group = AddGroup(parent, std::move(name));
    group.SetActive(false);
    return group;
}

Image& AddResultBackdrop(Parent parent, Color color) {
    Image& backdrop = AddBackdrop(parent);
    backdrop.sprite = Shape{.top = Darker(color, 0.04f), .bottom = Darker(color, 0.8f)};
    return backdrop;
}

Text& AddHeadline(Parent parent, std::string title, Color color, float y) {
    Text& label = AddRibbon(parent, std::move(title), At(0, y, {820, 164}), color);
    // The spring goes on the label's parent, so the ribbon moves together with its text.
    label.transform.Parent()->gameObject.Add<PopIn>();
    return label;
}

GameObject& AddShowcase(Parent card, const Place& place, Color color) {
    Image& well = AddWell(card, place, color);
    // The mask is on an inner window, so it cuts the rays 6 short of the well's edge and leaves
    // the rim visible. The rays are 1.2 times as wide as the place: 600 for one of 500.
    GameObject& window = AddGroup(well, "Window", Inside(6));
    window.Add<Mask>();
    AddRays(window, At(0, 0, Vec2(1.2f * place.size.x)), kWhite);
    return well.gameObject;
}

void AddConfetti(Parent parent) {
    for (const float side : {-1.f, 1.f}) {
        ParticleSettings confetti = fx::OverCanvas(fx::Confetti(45));
        // The sideways part is opposite to the cannon's side, so the left one, at -560, fires up
        // and to the right.
        confetti.direction = glm::normalize(Vec3{-side * 0.5f, 1, 0});
        confetti.speed = {12, 32};
        confetti.spread = 26;
        AddParticles(AddGroup(parent, "Cannon", At(side * 560, -100)), "Confetti", confetti);
    }
}

ChallengeLevelDynamicBar& AddMultiplierBar(Parent parent, Vec2 position) {
    using Bar = ChallengeLevelDynamicBar;
    // Six edges bound five zones, so the bar's boxes must not number more than five. The outer
    // edges lie 20 beyond kReach, which keeps an indicator at the end of its way over a zone.
    constexpr float kEdges[] = {-Bar::kReach - 20, -Bar::kDoubleReach, -Bar::kTripleReach,
                                Bar::kTripleReach, Bar::kDoubleReach,  Bar::kReach + 20};
    auto& bar = AddImage(parent, "MultiplierBar", Plate(kNavy, 30), {position, {2 * kEdges[5] + 28, 112}})
                    .gameObject.Add<Bar>();
    GameObject& zones = AddGroup(bar, "Zones");
    for (int i = 0; i < int(bar.boxes.size()); ++i) {
        // The zones read 1x, 2x, 3x, 2x, 1x from left to right.
        const int multiplier = 3 - std::abs(i - 2);
        // Each box is centred between its two edges and 2 narrower than the space, which leaves a
        // thin gap to the next.
        const Place place = At((kEdges[i] + kEdges[i + 1]) / 2, 3, {kEdges[i + 1] - kEdges[i] - 2, 86});
        Image& box = AddImage(zones, "Zone", Plate(kMultiplierColors[multiplier - 1], 20), place);
        AddLabel(box, std::to_string(multiplier) + "x", Inside({.bottom = 10}));
        bar.boxes[size_t(i)] = box.rect;
    }
    bar.indicator = AddIcon(bar, "arrow_up", At(-Bar::kReach, -58, {70, 70})).rect;
    return bar;
}

MultiplierClaim AddMultiplierClaim(Parent parent) {
    const IconButton claim = AddAdButton(parent, "ClaimBonus", "CLAIM", Sized(720, 176));
    // The coin and the amount go under the label's parent, so they share the face with the word
    // CLAIM.
    GameObject& face = claim.label.transform.Parent()->gameObject;
    AddIcon(face, "coin", Sized(84, 84));
    return {claim.button, AddLoadingSign(claim.icon), AddLabel(face, "", {}, kHeading.Size(76))};
}

MultiplierBadge AddMultiplierBadge(Parent claim, std::string text) {
    // On the 720 x 176 claim button this puts the badge's centre 30 inside the right edge and 10
    // above the top.
    auto& rect = AddGroup(claim, "Multiplier", At(330, 98, {150, 96})).Get<RectTransform>();
    rect.transform.SetLocalEulerAngles({0, 0, -10});
    Image& image = AddImage(rect, "Badge", Plate(kWhite, Shape::kRound));
    // The plate is white and takes its colour through the image, so another multiplier's colour
    // can be set without a new sprite. It starts with the colour of 3x.
    image.color = kMultiplierColors[2];
    return {rect, image, AddLabel(rect, std::move(text), Inside({16, 16, 0, 10}), kHeading)};
}

Text& AddWinHeader(Parent content, const AddWinArt& addArt, Color ground, std::string title, Color ribbon,
                   float coinsY) {
    constexpr float kWinnerY = 320;
    // The order is the depth: ground, rays, then the picture on the same centre as the rays.
    AddResultBackdrop(content, ground);
    AddRays(content, At(0, kWinnerY, {1100, 1100}), kYellow);
    addArt(content, At(0, kWinnerY, {500, 500}));
    AddHeadline(content, std::move(title), ribbon, 680);
    AddConfetti(content);
    return AddIconLabel(content, "coin", "", At(0, coinsY, {460, 160}), kPrize.Size(128)).label;
}

AddWinArt StageArt(const GameUi& ui) {
    // The function keeps a reference to ui, which has to outlive it.
    return [&ui](Parent content, const Place& place) { ui.AddStageView(content, place).gameObject.Add<PopIn>(); };
}

}  // namespace vorrkal
