#pragma once

#include "content/screens/GameUi.h"

namespace vorrkal {

class SuccessPanel;

/// The chest room inside a success panel, hidden until a chest level opens it.
void AddChestRoom(SuccessPanel& panel);

}  // namespace vorrkal
