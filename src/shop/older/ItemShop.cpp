/*
 * Runs the browsing and claiming that both halves of the older shop share, and leaves the
 * catalogue to the hooks of the derived class. Showing selects the equipped item and starts a
 * repeating refresh, which hiding stops. The arrows slide the preview and select the next item
 * between the two stages; the button either asks for an ad or passes its state on. `currentIndex`
 * is the state that ties these together.
 */
#include "shop/older/ItemShop.h"

#include "session/HapticFeedback.h"
#include "ui/preview/UICameraRenderer.h"

namespace vorrkal::older {
namespace {

constexpr float kSlideSeconds = 0.125f;

}  // namespace

void ItemShop::Listen() {
    Button().OnClickedButton.Subscribe(this, [this] { OnShopButtonClicked(); });
}

void ItemShop::Show() {
    if (UICameraRenderer* renderer = UICameraRenderer::Instance()) renderer->DisableModels();
    Select(EquippedIndex());
    CheckAds();
}

void ItemShop::Hide() {
    adTween.Kill();
    if (!IsChanged()) return;
    // Moved up before the event, so a listener that asks IsChanged gets false and a second hide
    // raises nothing.
    firstIndex = EquippedIndex();
    RaiseChanged();
}

void ItemShop::Select(int index) {
    // Set first, because ShowBonus and UpdateState read it.
    currentIndex = std::max(index, 0);  // With nothing worn, the first costume is shown.
    ShowPreview(currentIndex);
    SetName(NameOf(currentIndex));
    ShowBonus();
    UpdateState();
}

void ItemShop::ShowBonus() {
    const std::string bonus = BonusOf(currentIndex);
    bonusInformationText->text = Count() == 0 ? "" : "<color=white><size=55>BONUS</size></color>\n" + bonus;
}

void ItemShop::SetName(const std::string& text) {
    itemNameText->text = text;
    punchTween.Kill();
    Transform& name = itemNameText->transform;
    // A punch stopped half way may leave the name scaled, so the next one starts from 1.
    name.SetLocalScale(1);
    punchTween = tween::PunchScale(this, name, Vec3{0.25f}, 0.2f, 2, 1).OnComplete([&name] { name.SetLocalScale(1); });
}

void ItemShop::CheckAds() {
    UpdateState();
    adTween.Kill();
    // Calls itself again every half second, so the button can turn from Loading to Ads while the
    // shop is open. Killing the old call first keeps a single one pending.
    adTween = tween::DelayedCall(this, 0.5f, [this] { CheckAds(); }).UseRealTime();
}

void ItemShop::Previous() {
    const int count = Count();
    if (count == 0) return;
    // Adding the count keeps the remainder from going negative: from 0 of 5 items, (0 - 1 + 5) % 5
    // is 4.
    Slide((currentIndex - 1 + count) % count, 1, Ease::Linear);
}

void ItemShop::Next() {
    const int count = Count();
    if (count == 0) return;
    Slide((currentIndex + 1) % count, -1, std::nullopt);
}

/// Out to one side, then in from the other with the new item. Both stages cover `swipeValue`.
void ItemShop::Slide(int index, float outSign, std::optional<Ease> ease) {
    // The index changes when the first stage ends, so a second press on Next before that, from
    // item 2, aims at 3 again.
    swipeTween.Kill();
    previewRect->SetAnchoredPosition({0, 0});
    const auto place = [this](float x) { previewRect->SetAnchoredPosition({x, 0}); };
    swipeTween =
        tween::Value(this, 0.f, swipeValue, kSlideSeconds, [place, outSign](float value) { place(outSign * value); });
    if (ease) swipeTween.SetEase(*ease);
    swipeTween.OnComplete([this, index, outSign, ease, place] {
        // For Next with a swipe of 1000, the preview has gone from 0 to -1000; it jumps to 1000,
        // takes the new item, and slides back to 0.
        place(-outSign * swipeValue);
        Select(index);
        swipeTween = tween::Value(this, swipeValue, 0, kSlideSeconds,
                                  [place, outSign](float value) { place(-outSign * value); });
        if (ease) swipeTween.SetEase(*ease);
        swipeTween.OnComplete([place] { place(0); });
    });
}

void ItemShop::OnShopButtonClicked() {
    const ShopButtonState state = Button().CurrentState();
    if (state == ShopButtonState::Ads) {
        ads.ShowRewarded(Ad(), [this](TBRewardedAdResult result) { OnAdResult(result); });
    } else {
        OnOwnedClicked(state);
    }
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    ShowPreview(currentIndex);
    ShowBonus();
}

}  // namespace vorrkal::older
