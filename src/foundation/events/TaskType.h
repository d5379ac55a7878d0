#pragma once

namespace vorrkal {

/// The numbers are stored, and the names are shown to the player.
enum class TaskType {
    Complete_X_Levels,
    Break_X_Chains,
    Get_X_Combo_Point,
    Complete_X_Pro_Levels,
    Complete_X_Boss_Levels,
    Complete_X_Puzzle_Levels,
    Gain_X_Dollars,
    Spend_X_Dollars,
    Unlock_a_New_Skin,
    Watch_X_Ads,
    Upgrade_Ball_Count,
    Upgrade_Income,
    Hit_X_Speacial_Ball,
    Get_X_Combo_Points_in_a_Single_Shot,
    Use_Power_Punch_Booster,
    Use_Double_Shoot_Booster,
    Use_Finish_Ball_Booster,
    Get_Through_to_The_Portal,
    Unlock_Level_End_Chest,
};

inline constexpr int kTaskTypeCount = int(TaskType::Unlock_Level_End_Chest) + 1;

}  // namespace vorrkal
