#pragma once

#include <concepts>
#include <string_view>

namespace vorrkal {

class TamberPopupPanel;
/// The base of a stand-in for a popup that the game opens but no screen builds yet (see `UnbuiltPopups.h`).
struct UnbuiltPopup {};

template <class Popup>
concept PopupClass = std::derived_from<Popup, TamberPopupPanel> || std::derived_from<Popup, UnbuiltPopup>;

/// What a popup is listed and opened by. Its name is the popup's class name, which is also how playtest reports it.
/// Only a popup class makes one, from its `kKey`, so that the compiler finds a misspelt key.
class PopupKey {
public:
    template <PopupClass Popup>
    static constexpr PopupKey Of() {
        return PopupKey(Popup::kKey);
    }

    constexpr std::string_view Name() const { return name; }
    friend constexpr bool operator==(PopupKey, PopupKey) = default;

private:
    constexpr explicit PopupKey(std::string_view name) : name(name) {}

    std::string_view name;
};

}  // namespace vorrkal
