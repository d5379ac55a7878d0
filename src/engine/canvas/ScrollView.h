#pragma once

#include <optional>

#include "engine/canvas/Button.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };

/// A window over a longer child, which fingers drag and fling. It runs on real time, and only while it is enabled.
/// Add a Mask to hide what lies outside.
class ScrollView : public TouchArea {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : axis(axis) {}

    /// A child named "Content", as wide as a vertical view or as high as a horizontal one. Its length is yours to set.
    RectTransform& Content() const { return *content; }

    /// How far the view is from the content's top, or left, in canvas pixels.
    float Position() const;
    float MaxPosition() const;
    /// Clamped to the content. Stops any motion.
    void SetPosition(float position);
    /// From 0 at the bottom, or left, to 1 at the top, or right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float fraction);
    /// Eases to a position; at once for 0 seconds. A drag interrupts it.
    void GlideTo(float position, float seconds);

    Subject<> onScrolled;

protected:
    void OnEndDrag() override { drag.reset(); }
    void OnUpdate() override;
    float DraggedDistance() const { return drag ? Position() - drag->startPosition : 0; }
    bool IsAtRest() const { return !drag && !glide; }

private:
    struct Drag {
        Vec2 startPoint;
        float startPosition, lastPosition;
    };
    struct Glide {
        float from, to, seconds, elapsed = 0;
    };

    void OnPress(const Finger&) override { velocity = 0; }
    bool BeginDrag(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnDisable() override;
    RectTransform& AddContent();
    float Overshoot(float position) const { return position - Clamp(position, 0, MaxPosition()); }
    void MoveTo(float position);
    void AdvanceGlide();
    void Coast();

    const ScrollAxis axis;
    Ref<RectTransform> content = AddContent();
    std::optional<Drag> drag;
    std::optional<Glide> glide;
    float velocity = 0;
};

/// A row of pages that always comes to rest on one. The content's active children are the pages; each is given
/// the view's size.
class ScrollSnap : public ScrollView {
public:
    ScrollSnap() : ScrollView(ScrollAxis::Horizontal) {}

    float snapSeconds = 0.3f;
    /// When false, the pages still follow a finger, but only `GoToPage` turns them.
    bool turnsByDrag = true;
    Subject<int> onPageSelected;

    int Page() const { return page; }
    /// Clamped to the pages there are. Sends the notice inside the call, also for the current page.
    void GoToPage(int index);

private:
    void OnEndDrag() override;
    void OnUpdate() override;
    /// Returns how many there are.
    int PlacePages();
    float RestingPosition() const { return float(page) * rect.Size().x; }

    int page = 0;
};

}  // namespace engine
