/*
 * Builds two overlays: the local ads, with a banner and a full card, and the privacy settings.
 * Each builder puts a canvas and a view component on the root it is given and stores the widgets
 * in the view's fields. No click is subscribed here; the buttons are handed to the views.
 */
#include "content/screens/PublisherScreens.h"

#include "content/ui/Kit.h"
#include "services/ads/LocalAdView.h"
#include "services/sdk/SettingsView.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

// Ads have the higher order, so an ad lies over open settings.
constexpr int kSettingsOrder = 900, kAdsOrder = 1000;

Image& AddBanner(Parent parent) {
    Image& banner = AddImage(parent, "Banner", Flat(kWhite), Strip(anchor::kBottom, kBannerHeight));
    banner.gameObject.Add<TouchArea>();
    AddTag(banner, "AD", At(76, 0, {96, 54}, anchor::kLeft), kOrange);
    AddIconLabel(banner, "ball_count", "One flick. A thousand balls.", At(30, 0, {760, 76}), kBody.Size(46));
    return banner;
}

void AddAdCard(Parent parent, LocalAdView& view) {
    Image& card = AddBackdrop(parent, kPurple);
    view.card = card.gameObject;
    AddTag(card, "AD", At(110, -100, {130, 72}, anchor::kTopLeft), kOrange);
    AddRays(card, At(0, 240, {1300, 1300}), kWhite.WithAlpha(0.5f));
    AddIcon(card, "video_ad", At(0, 240, {420, 420})).gameObject.Add<Pulse>();
    AddLabel(card, "A SHORT BREAK", At(0, -130, {940, 150}), kPrize.Size(120));
    view.closeButton = AddButton(card, "CloseAd", "CONTINUE", At(0, -440)).button;

    // The bar and the skip link share a group, so that the view can switch them together. The
    // close button stays outside it.
    GameObject& rewarded = AddGroup(card, "Rewarded");
    view.rewardedPart = rewarded;
    const Bar bar = AddBar(rewarded, At(0, -340, {720, 90}));
    view.progress = bar.fill;
    view.countdown = bar.label;
    view.skipButton = AddLinkButton(rewarded, "SkipAd", "Skip, no reward", At(0, -520)).button;
}

}  // namespace

void BuildLocalAds(GameObject& root) {
    root.Add<Canvas>(kAdsOrder);
    auto& view = root.Add<LocalAdView>();
    view.banner = AddBanner(root);
    // The banner alone is hidden here; the card is left as built.
    view.banner->gameObject.SetActive(false);
    AddAdCard(root, view);
}

void BuildSettingsView(GameObject& root) {
    root.Add<Canvas>(kSettingsOrder);
    auto& view = root.Add<SettingsView>();
    // The content is a child of the root, so hiding it leaves the view's own object active.
    view.content = AddDim(root).gameObject;
    GameObject& card = AddPopupFrame(*view.content, "PRIVACY", {880, 760}).card;
    view.closeButton = AddCloseButton(card);
    view.body = AddLabel(card, "", At(0, -30, {720, 520}), kBody);
}

}  // namespace vorrkal
