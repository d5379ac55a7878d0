#pragma once

namespace vorrkal {

/// What the older shop says under "BONUS" for a skin or costume that gives none.
inline constexpr const char* kNoBonusText = "JUST FOR LOOKS";

/// Fills `SkinContainer` from assets/skins/catalogue.json. Throws a FormatError that names the offending field.
void InstallSkins();
/// Fills `CostumeContainer`.
void InstallCostumes();

}  // namespace vorrkal
