#pragma once

namespace vorrkal {

/// How the next throw leaves the hand. Items arm a mode; the throw that uses it closes it.
class ShotModes {
public:
    /// The jelly's spread throw.
    bool IsJelly() const { return jelly; }
    /// Three balls in a fan, from the jelly or a gate.
    bool IsSpread() const { return jelly || spread; }
    /// Three balls one after another.
    bool IsMultiple() const { return multiple; }

    void ArmJelly() { jelly = true; }
    void ArmSpread() { spread = true; }
    void ArmMultiple() { multiple = true; }
    void CloseSpread() { jelly = spread = false; }
    void CloseMultiple() { multiple = false; }

private:
    bool jelly = false;
    bool spread = false;
    bool multiple = false;
};

}  // namespace vorrkal
