/*
 * A row is reused for different users as the list scrolls, so `SetData` sets both the shown and
 * the hidden parts anew each time.
 */
#pragma once

#include <array>

#include "engine/canvas/RecyclingList.h"
#include "engine/canvas/Text.h"
#include "meta/league/LeaderboardData.h"

namespace vorrkal {

/// One row of the league's table.
class CellView : public RecycledCell {
public:
    static constexpr int kMedals = 3;

    Ref<GameObject> Content;
    Ref<GameObject> IsMineBackground, IsNotMineBackground, Top3Bg;
    Ref<GameObject> IsMinePointBG, IsNotMinePointBG, Top3PointBG;
    // Index 0 belongs to first place.
    std::array<Ref<GameObject>, kMedals> Top3Icon;
    Ref<Text> NameText, PointText, OrderText;
    float Size = 0;  ///< Its height in the list.
    Color MineNameColor;

    const LeaderboardUser& Data() const { return data; }
    void SetData(const LeaderboardUser& user);
    // The row object itself stays active.
    void SetActiveContent(bool isShown) { Content->SetActive(isShown); }
    void UpdatePoint(int score) { PointText->SetText(std::to_string(score)); }
    void UpdateRank(int place) { OrderText->SetText(std::to_string(place) + "."); }

private:
    // A copy, so sorting the table does not change what the row holds.
    LeaderboardUser data;
};

}  // namespace vorrkal
