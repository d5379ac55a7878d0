#pragma once

#include <map>
#include <vector>

#include "engine/canvas/ScrollView.h"
#include "engine/core/Template.h"

namespace engine {

class RecyclingList;
class VerticalLayout;

/// The base of a row of a RecyclingList, on the root of the row's template.
class RecycledCell : public UiComponent {
public:
    bool IsShown() const { return dataIndex >= 0; }

private:
    friend class RecyclingList;
    int dataIndex = -1;
};

/// What a RecyclingList asks about its rows. A component implements it.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Takes a row with `list.GetCellView`, and fills it.
    virtual RecycledCell& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// A vertical list that has objects only for the rows in view. It adds a ScrollView to its object, and a layout to that
/// view's content; disable all three to move rows by hand. It works while it is inactive, too.
class RecyclingList : public UiComponent {
public:
    RecyclingList();

    Ref<CellSource> source;
    float snapTweenTime = 0;  ///< Seconds; 0 snaps at once.
    float snapOffset = 0.5f;  ///< Where a snapped row comes to rest: 0 is the view's top, 1 its bottom.
    /// Sent once a row has been filled and shown, and once it has been hidden.
    Subject<RecycledCell&> onCellVisibilityChanged;

    ScrollView& View() const { return view; }
    /// Asks the source afresh for every row, and returns to the top.
    void ReloadData();
    /// A spare row, or else a new one. All the rows of a list come from one template.
    RecycledCell& GetCellView(const Template& rowTemplate);
    /// Null unless that row is in view.
    RecycledCell* GetCellViewAtDataIndex(int dataIndex) const;

    float ScrollPosition() const { return view.Position(); }
    /// The rows are in their places when it returns.
    void SetScrollPosition(float position) { view.SetPosition(position); }
    /// Scrolls as near to that row as the ends of the list allow.
    void SnapTo(int dataIndex);

private:
    void OnLateUpdate() override { ShowRowsInView(); }
    void ShowRowsInView();
    void Show(int dataIndex);
    void HideAllBut(int first, int end);

    ScrollView& view = gameObject.GetOrAdd<ScrollView>();
    Ref<VerticalLayout> layout;
    std::vector<float> edges{0};  ///< Each row's top, then the last one's bottom.
    std::map<int, Ref<RecycledCell>> shown;
    std::vector<Ref<RecycledCell>> spare;
};

}  // namespace engine
