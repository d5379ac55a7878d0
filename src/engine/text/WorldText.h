#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Rich text in the object's XY plane, which reads correctly to a camera that looks along the object's +Z.
/// TextBlock has its fields; lengths, tagged sizes too, are the object's units. All of them take one draw call.
class WorldText : public Component, public TextBlock {
public:
    explicit WorldText(std::string markup = {}, float size = 1) {
        text = std::move(markup);
        fontSize = size;
    }

    Color color;
    Vec2 box;                  ///< Centred on the object. A side that is 0 does not limit the text.
    bool facesCamera = false;  ///< Ignores the object's rotation.
    /// A floating label fades under the screen's shields and as it nears the camera. A sign painted on a model (false)
    /// shows as the model does, so that its parts, such as a drawn icon beside it, never come apart.
    bool floats = true;
    bool drawsOnTop = false;  ///< Over the world's meshes and particles, which would otherwise hide it.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Floating world texts fade where they would fall on this rectangle of the screen, so that they never muddle the HUD.
/// Such texts also keep to a readable size: one that would loom larger is drawn smaller, one that grows taller than a
/// tenth of the screen fades (it is passing the camera, and would hide what lies behind), and one too small to read
/// fades too, so that far labels never pile into a smudge.
class WorldTextShield : public UiComponent {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
