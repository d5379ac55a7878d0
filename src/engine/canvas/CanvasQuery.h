#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What the canvas shows and what a finger would meet on it. Nothing needs to be drawn; points are canvas pixels.
namespace engine {

class Button;
class TouchArea;

struct ReachableButton {
    Button* button = nullptr;
    std::string name;                ///< Of its object.
    std::vector<std::string> texts;  ///< Those visible on it, without markup.
    Vec2 point;                      ///< Where a touch lands on it.
};

/// Without markup, in drawing order. Leaves out what is empty, transparent, masked away or off the screen.
std::vector<std::string> VisibleTexts();
/// The visible, interactable buttons that are not wholly covered, in drawing order.
std::vector<ReachableButton> ReachableButtons();
/// The topmost of those with that object name, or else with that text. In a text, a line break matches a blank.
std::optional<ReachableButton> FindReachableButton(std::string_view label);
/// What a touch there lands on; null when it is not over the UI.
TouchArea* TopHit(Vec2 point);

}  // namespace engine
