#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Reserves the area behind the banner ad, which a `BannerBackground` shows. It lives for the whole run.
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

}  // namespace vorrkal
