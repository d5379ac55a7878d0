#pragma once

#include "ui/framework/PopupKey.h"

// Popups that the game already opens, but that no screen builds yet. Nothing lists them, so opening one logs that the
// key is not valid and goes on. Whoever builds one removes it here; the compiler then finds every place that opens it.
namespace vorrkal::unbuilt {

// None at present.

}  // namespace vorrkal::unbuilt
