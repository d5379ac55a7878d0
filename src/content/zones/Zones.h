#pragma once

namespace vorrkal {

/// Reads both sets of zones from assets/zones into `Zoning`.
void InstallZones();

}  // namespace vorrkal
