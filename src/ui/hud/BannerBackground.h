#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The picture of the area behind the banner ad, on an object with an Image.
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
