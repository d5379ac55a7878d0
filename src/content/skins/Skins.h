#pragma once

namespace vorrkal {

/// Fills `SkinContainer` from assets/skins/catalogue.json. Throws a FormatError that names the offending field.
void InstallSkins();
/// Fills `CostumeContainer`.
void InstallCostumes();

}  // namespace vorrkal
