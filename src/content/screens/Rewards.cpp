/*
 * Defines how rewards look, as square cards or as chips in a line, and builds the display that
 * lays the cards out. Card and Chip return a template: a name and a function that later builds a
 * tile on the root it is given and points the RewardTile at its widgets. RewardCards and
 * RewardChips gather these templates by kind of reward, and AddRewardDisplay passes the cards on
 * together with the areas for them.
 */
#include "content/screens/Rewards.h"

#include "content/ui/Kit.h"
#include "meta/rewards/RewardManager.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

enum class Amount { Hidden, Shown };

Template Card(float side, const std::string& icon, Color color, Amount amount = Amount::Shown) {
    // The function runs after Card has returned, so it captures copies, the icon's name included.
    return {fmt::format("RewardCard {} {}", icon, side), [=](GameObject& root) {
                auto& tile = Put(root, Sized(side, side)).Add<RewardTile>();
                Shape plate = Plate(color, 0.17f * side);
                plate.top = Lighter(color, 0.3f);
                plate.shadow = 8;
                Image& card = AddImage(root, "Card", plate);
                // The spring is on the inner card, so the tile's root is not scaled by it.
                card.gameObject.Add<PopIn>();
                AddGlow(card, Inside(0.03f * side), kWhite.WithAlpha(0.85f));
                // Without an amount the picture is centred and grows from 0.62 to 0.8 of the side.
                // The tile's amount stays unset, so code that fills tiles has to allow for that.
                if (amount == Amount::Hidden) {
                    tile.picture = AddIcon(card, icon, At(0, 4, Vec2(0.8f * side)));
                    return;
                }
                tile.picture = AddIcon(card, icon, At(0, 0.11f * side, Vec2(0.62f * side)));
                // For a side of 270 the amount is 81 high and centred 54 above the lower edge, so
                // it runs from 13.5 to 94.5.
                const Place edge = At(0, 0.2f * side, {0.86f * side, 0.3f * side}, anchor::kBottom);
                tile.amount = AddLabel(card, "", edge, kLabel.Size(0.25f * side));
            }};
}

Template Chip(float height, const std::string& icon, Amount amount) {
    return {fmt::format("RewardChip {} {}", icon, height), [=](GameObject& root) {
                auto& tile = Put(root, Sized(0, height)).Add<RewardTile>();
                // Gap and text follow the height: at 96 they are about 7.7 and 59.5.
                root.Add<HorizontalLayout>().spacing = Vec2(0.08f * height);
                tile.picture = AddIcon(root, icon, Sized(height, height));
                if (amount == Amount::Shown) tile.amount = AddLabel(root, "", {}, kLabel.Size(0.62f * height));
            }};
}

}  // namespace

void AddRewardManager(GameObject& root) {
    auto& manager = root.AddChild("RewardManager").Add<RewardManager>();
    manager.PowerPunchSprite = Sprite::Icon("power_punch");
    manager.DoubleShotSprite = Sprite::Icon("double_shot");
    manager.FinishBallSprite = Sprite::Icon("finish_ball");
}

RewardTiles RewardCards(float side) {
    return {.skinTemplate = Card(side, "random_skin", kPurple, Amount::Hidden),
            .moneyTemplate = Card(side, "coin_pile", kBlue),
            .noAdsTemplate = Card(side, "no_ads", kTeal),
            .boosterTemplate = Card(side, "power_punch", kPink)};
}

RewardTiles RewardChips(float height) {
    // The booster shows no amount as a chip, though it does as a card.
    return {.skinTemplate = Chip(height, "random_skin", Amount::Hidden),
            .moneyTemplate = Chip(height, "coin", Amount::Shown),
            .boosterTemplate = Chip(height, "power_punch", Amount::Hidden)};
}

Image& AddPlusSign(Parent parent, float side) { return AddIcon(parent, "plus", Sized(side, side)); }

RewardDisplay& AddRewardDisplay(Parent parent, const Place& place) {
    // Rows 270 high at 200 above and below the middle span 670 and leave 130 between them, enough
    // for the plus sign of 90.
    constexpr float kSide = 270, kRowOffset = 200;
    auto& display = AddGroup(parent, "Rewards", place).Add<RewardDisplay>();
    const auto addRow = [&](float y) -> GameObject& {
        return AddRow(display, At(0, y, {place.size.x, kSide})).gameObject;
    };
    display.tiles = RewardCards(kSide);
    display.topArea = addRow(kRowOffset);
    display.bottomArea = addRow(-kRowOffset);
    display.middleArea = AddGroup(display, "Middle", {});
    // A single card of 270 would appear here at 378.
    display.middleArea->transform.SetLocalScale(Vec3{1.4f});
    display.plus = AddPlusSign(display, 90).gameObject;
    return display;
}

}  // namespace vorrkal
