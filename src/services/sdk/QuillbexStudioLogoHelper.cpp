/*
 * Looks for the logo's SVG on each enable, then either hides the canvas or places it at the
 * origin, one unit wide and high before a scale of 0.1.
 */
#include "services/sdk/QuillbexStudioLogoHelper.h"

#include "engine/core/Assets.h"

namespace vorrkal {

void QuillbexStudioLogoHelper::OnEnable() {
    const std::string logo = "QuillbexResources/StudioLogo";
    if (!std::filesystem::exists(AssetPath("icons/" + logo + ".svg"))) return canvas->gameObject.SetActive(false);
    logoImage->sprite = Sprite::Icon(logo);
    canvas->gameObject.SetActive(true);
    canvas->transform.SetLocalScale(0.1f);
    canvas->transform.SetPosition({});
    canvas->rect.SetSizeDelta({1, 1});
}

}  // namespace vorrkal
