#include "content/screens/ResultParts.h"

#include "content/art/Particles.h"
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
    label.transform.Parent()->gameObject.Add<PopIn>();
    return label;
}

GameObject& AddShowcase(Parent card, const Place& place, Color color) {
    Image& well = AddWell(card, place, color);
    GameObject& window = AddGroup(well, "Window", Inside(6));
    window.Add<Mask>();
    AddRays(window, At(0, 0, Vec2(1.2f * place.size.x)), kWhite);
    return well.gameObject;
}

void AddConfetti(Parent parent) {
    for (const float side : {-1.f, 1.f}) {
        ParticleSettings confetti = fx::OverCanvas(fx::Confetti(45));
        confetti.direction = glm::normalize(Vec3{-side * 0.5f, 1, 0});
        confetti.speed = {12, 32};
        confetti.spread = 26;
        AddParticles(AddGroup(parent, "Cannon", At(side * 560, -100)), "Confetti", confetti);
    }
}

ChallengeLevelDynamicBar& AddMultiplierBar(Parent parent, Vec2 position) {
    using Bar = ChallengeLevelDynamicBar;
    constexpr float kEdges[] = {-Bar::kReach - 20, -Bar::kDoubleReach, -Bar::kTripleReach,
                                Bar::kTripleReach, Bar::kDoubleReach,  Bar::kReach + 20};
    auto& bar = AddImage(parent, "MultiplierBar", Plate(kNavy, 30), {position, {2 * kEdges[5] + 28, 112}})
                    .gameObject.Add<Bar>();
    GameObject& zones = AddGroup(bar, "Zones");
    for (int i = 0; i < int(bar.boxes.size()); ++i) {
        const int multiplier = 3 - std::abs(i - 2);
        const Place place = At((kEdges[i] + kEdges[i + 1]) / 2, 3, {kEdges[i + 1] - kEdges[i] - 2, 86});
        Image& box = AddImage(zones, "Zone", Plate(kMultiplierColors[multiplier - 1], 20), place);
        AddLabel(box, std::to_string(multiplier) + "x", Inside({.bottom = 10}));
        bar.boxes[size_t(i)] = box.rect;
    }
    bar.indicator = AddIcon(bar, "arrow_up", At(-Bar::kReach, -58, {70, 70})).rect;
    return bar;
}

}  // namespace vorrkal
