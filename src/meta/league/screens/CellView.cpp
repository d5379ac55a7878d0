/*
 * Fills a row from a copy of the user, and picks one of three sets of backgrounds: the player's, a
 * medal's or the plain one.
 */
#include "meta/league/screens/CellView.h"

namespace vorrkal {

void CellView::SetData(const LeaderboardUser& user) {
    data = user;
    NameText->SetText(user.Name);
    NameText->color = user.IsMine() ? MineNameColor : Color{};
    UpdatePoint(user.Score);
    UpdateRank(user.LeagueOrder);
    SetActiveContent(!user.HideContent);

    // A user not yet numbered has order 0 and gets no medal.
    const bool hasMedal = user.LeagueOrder >= 1 && user.LeagueOrder <= kMedals;
    OrderText->gameObject.SetActive(!hasMedal);
    for (int i = 0; i < kMedals; ++i) Top3Icon[size_t(i)]->SetActive(user.LeagueOrder == i + 1);
    // The player's look outranks the medal's, though the icon still shows in second place.
    for (const auto& part : {IsMineBackground, IsMinePointBG}) part->SetActive(user.IsMine());
    for (const auto& part : {Top3Bg, Top3PointBG}) part->SetActive(!user.IsMine() && hasMedal);
    for (const auto& part : {IsNotMineBackground, IsNotMinePointBG}) part->SetActive(!user.IsMine() && !hasMedal);
}

}  // namespace vorrkal
