#pragma once

#include "engine/canvas/Rect.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A rectangle beside the Transform, whose position is the rectangle's pivot. Either may be moved: the other follows.
/// On the canvas, world space is canvas pixels from the screen's bottom left, so a world position is a screen point.
/// Anchors are fractions of the nearest rectangle above, or of the screen. It starts centred, with no size.
/// Under a new parent it keeps its anchored position, unless it is told to keep its world pose.
class RectTransform : public Component, private ObjectObserver {
public:
    RectTransform();
    ~RectTransform() override;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(transform.LocalPosition()) - anchorPoint; }
    /// These keep the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    void SetSizeDelta(Vec2 delta);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return localRect.Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }
    /// Fills the parent.
    void Stretch();

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// About the pivot, before scale and rotation.
    const Rect& LocalRect() const { return localRect; }
    /// The upright rectangle that it covers on the screen.
    Rect WorldRect() const { return localRect.Bounds(transform.LocalToWorld()); }
    bool ContainsScreenPoint(Vec2 point) const;
    /// The size that the text or the layout on this object asks for; zero without one.
    Vec2 PreferredSize() const;

    /// Follows a change in the size of the screen; canvases call it.
    void Refresh();

private:
    void OnLocalPoseKept() override { Refresh(); }
    void OnReparented() override;
    void Fit(const Rect& parentRect);
    static void FitChildren(const Transform& parent, const Rect& parentRect);
    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parentRect) const { return parentRect.At(glm::mix(anchorMin, anchorMax, pivot)); }

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta;
    Vec2 anchorPoint;  ///< In the parent's space.
    Rect localRect;
};

/// A component of a UI object. It adds the object's RectTransform when there is none.
class UiComponent : public Component {
public:
    RectTransform& rect = gameObject.GetOrAdd<RectTransform>();
};

/// Something with a size of its own choosing, which layouts ask for.
class HasPreferredSize {
public:
    virtual Vec2 PreferredSize() = 0;

protected:
    ~HasPreferredSize() = default;
};

}  // namespace engine
