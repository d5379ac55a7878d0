#pragma once

namespace vorrkal {

enum class UpgradeType { Count, Income, Direction };

}  // namespace vorrkal
