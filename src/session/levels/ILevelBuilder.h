#pragma once

namespace vorrkal {

/// What the session asks of the level builder, which stands above it: the builder fills the slot as it is created.
class ILevelBuilder {
public:
    /// Null outside the game scene.
    static ILevelBuilder* Instance();

    /// The id of the level design that it has built; 0 before it has built one.
    virtual int CurrentLevelID() const = 0;

protected:
    ~ILevelBuilder() = default;
};

}  // namespace vorrkal
