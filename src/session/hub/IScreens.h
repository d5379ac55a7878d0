#pragma once

namespace vorrkal {

/// The game scene's screens as the hub sees them: their root, which the hub makes ready as it is created.
class IScreens {
public:
    /// Once, before any of the screens' objects starts.
    virtual void Initialize() = 0;

protected:
    ~IScreens() = default;
};

}  // namespace vorrkal
