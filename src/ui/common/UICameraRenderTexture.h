#pragma once

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "session/Layers.h"

namespace vorrkal {

/// Shows the models under its object in an image, through a camera and a texture of their own.
class UICameraRenderTexture : public Component {
public:
    Ref<Image> image;
    Ref<Camera> camera;
    glm::ivec2 textureSize{256};
    TexturePtr RenderTexture;

private:
    void OnCreate() override {
        MoveToLayer(gameObject);
        RenderTexture = Texture::RenderTarget(textureSize.x, textureSize.y);
        camera->targetTexture = RenderTexture;
        image->sprite = RenderTexture;
    }
    static void MoveToLayer(GameObject& object) {
        object.SetLayer(layer::kUiCamera);
        for (Transform* child : object.transform.Children()) {
            if (child->gameObject.IsActiveSelf()) MoveToLayer(child->gameObject);
        }
    }
};

}  // namespace vorrkal
