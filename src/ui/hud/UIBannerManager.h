#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Reserves the area behind the banner ad. It lives for the whole run.
class UIBannerManager : public Component {
public:
    static UIBannerManager* Instance();

    Ref<RectTransform> bannerRect, bannerSafeRect;  ///< The area, and its twin inside the safe area.

    void ActivateBannerBackground();
    void DeactivateBannerBackground() { SetShown(false); }
    float GetBannerHeight() const;

private:
    void OnCreate() override;
    void SetShown(bool isShown);
};

/// The picture of that area, on an object with an Image.
class BannerBackground : public UiComponent {
public:
    /// Not while ads are removed.
    void Show();
    void Hide() { gameObject.Get<Image>().SetEnabled(false); }
    /// Takes the height of a banner on a screen of that density.
    void UpdateBannerBackground(float dpi) { rect.SetSize({rect.Size().x, std::nearbyint(dpi / 160 * 62)}); }

private:
    void OnCreate() override;
};

}  // namespace vorrkal
