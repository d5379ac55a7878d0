#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Shows the studio's logo when the build ships one, and hides its canvas otherwise.
class QuillbexStudioLogoHelper : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Image> logoImage;

private:
    void OnEnable() override;
};

}  // namespace vorrkal
