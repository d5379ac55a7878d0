/*
 * Keeps a rectangle and its Transform in step. The local position is the anchor point plus the
 * anchored position, while the local rectangle comes from the parent's size, the anchors and the
 * size delta. Changes to anchors, pivot or size end in Fit, which goes on to the rectangles below
 * only if its own has changed. A plain move leaves the rectangle alone.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/render/Screen.h"

namespace engine {

RectTransform::RectTransform() {
    transform.AddObserver(*this);
    Refresh();
}

RectTransform::~RectTransform() { transform.RemoveObserver(*this); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 fraction) {
    pivot = fraction;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta) return;
    sizeDelta = delta;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform.SetLocalPosition({anchorPoint + position, transform.LocalPosition().z});
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

// The size goes first, because the position is worked out from the new sizeDelta. Offsets of 10
// and -10 give a delta of -20, and with a pivot of 0.5 a position of 10 - 10 = 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Mat4& matrix = transform.LocalToWorld();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // Axes that are squashed flat have no usable inverse, so such a rectangle contains no point.
    if (localRect.IsEmpty() || std::abs(glm::determinant(axes)) < 1e-8f) return false;
    return localRect.Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

Vec2 RectTransform::PreferredSize() const {
    HasPreferredSize* content = GetComponent<HasPreferredSize>();
    return content ? content->PreferredSize() : Vec2{};
}

void RectTransform::Refresh() { Fit(ParentRect()); }

void RectTransform::OnReparented() {
    const Rect parentRect = ParentRect();
    // Set before Fit, which then finds the anchor point unchanged and leaves the local position as
    // it is.
    anchorPoint = AnchorPointIn(parentRect);
    Fit(parentRect);
}

void RectTransform::Fit(const Rect& parentRect) {
    if (const Vec2 point = AnchorPointIn(parentRect); point != anchorPoint) {
        // Read before anchorPoint changes, since it is measured from there.
        const Vec2 position = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(position);
    }
    // In a parent 800 wide, anchors 0 and 1 with a delta of -20 give 780; a pivot of 0.5 then puts
    // the sides at -390 and 390.
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect fitted{-size * pivot, size * (1.f - pivot)};
    if (fitted == localRect) return;
    localRect = fitted;
    FitChildren(transform, localRect);
}

// Looks through objects that have no rectangle, to match ParentRect, which takes the nearest one
// above.
void RectTransform::FitChildren(const Transform& parent, const Rect& parentRect) {
    for (const Transform* child : parent.Children()) {
        if (auto* rect = child->gameObject.GetComponent<RectTransform>())
            rect->Fit(parentRect);
        else
            FitChildren(*child, parentRect);
    }
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform.Parent();
    const auto* above = parent ? parent->gameObject.GetComponentInParent<RectTransform>() : nullptr;
    return above ? above->localRect : Rect{{}, Screen::Instance().CanvasSize()};
}

}  // namespace engine
