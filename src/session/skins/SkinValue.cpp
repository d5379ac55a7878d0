/*
 * Works out what a skin gives the player, stores whether it is unlocked or purchased, and dresses
 * ball models in its materials and meshes. It carries two sets of values: the tiered shop
 * multiplies a skill's level, which grows with the saved upgrade level, by a remote base value,
 * while the older shop uses plain bonuses. The Extra methods choose between the two by the shop in
 * use. Remote data is checked against a range, with the skin's present value as the fallback, so
 * it has to be read before it is overwritten.
 */
#include "session/skins/SkinValue.h"

#include "engine/render/Renderer.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/GameConstants.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

constexpr const char* kLockState = "_skin_lock_state";
/// The percentage that one unit of speed bonus is shown as.
constexpr float kSpeedPercent = 5;

constexpr const char* kSkillsKey = "newShop_ball_skin_data_list";
constexpr const char* kBonusesKey = "oldShop_ball_bonus_datas_list";
/// Of a skill's base and of what each upgrade level adds.
constexpr int kMostSkillValue = 100;
/// Of the older shop's bonuses: balls per pop, coins per ball claimed, and throw power.
constexpr float kMostBallCountBonus = 100, kMostIncomeBonus = 1000, kMostSpeedBonus = 40;

/// Outside its range, the value that the skin had before.
float FirstBonus(const std::vector<SkinBonusData>& bonuses, std::string_view id, float most, float before) {
    const auto found = std::ranges::find_if(bonuses, [&](auto& bonus) { return EqualsIgnoreCase(bonus.BonusID, id); });
    // A bonus that is not listed becomes 0 and does not keep its earlier value; that one is used
    // only for a listed number out of range.
    return found == bonuses.end() ? 0 : WithinOr(kBonusesKey, found->BonusValue, 0.f, most, before);
}

}  // namespace

void BallSkill::Fields(JsonFields& f) { f("SkillId", SkillId)("BaseValue", BaseValue)("IncreaseValue", IncreaseValue); }
void SkinBonusData::Fields(JsonFields& f) { f("BonusID", BonusID)("BonusValue", BonusValue); }
void SkinValueBonusRemoteData::Fields(JsonFields& f) { f("SkinID", SkinID)("BonusDatas", BonusDatas); }

void ShopBallItemRemoteData::Fields(JsonFields& f) {
    f("ItemId", ItemId)("Skills", Skills)("UpgradableSkills", UpgradableSkills)("Tier", Tier);
    f("UnlockLevel", UnlockLevel)("IsActive", IsActive)("IsActiveForce", IsActiveForce);
}

std::string SkinBonusData::BonusText() const {
    // A speed bonus of 3 is shown as 15 percent, at 5 for each unit, while other bonuses show
    // their own number.
    const std::string amount = EqualsIgnoreCase(BonusID, "speed") ? "%" + FormatDecimals(BonusValue * kSpeedPercent, 5)
                                                                  : "+" + FormatShortest(BonusValue);
    return "<color=green>" + amount + "</color> " + ToUpper(BonusID);
}

void MaterialHolder::Dress(GameObject& model, MeshRenderer* mainRenderer) const {
    // Inactive children are included because renderers are matched to materials and meshes by
    // position, and leaving one out would shift those after it.
    const auto renderers = model.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    // Several material sets go to the renderers in order, and a single set goes to the main
    // renderer alone. The shorter list sets the limit, so surplus renderers keep what they have.
    if (MaterialsByObject.size() > 1) {
        for (size_t i = 0; i < std::min(renderers.size(), MaterialsByObject.size()); ++i)
            renderers[i]->materials = MaterialsByObject[i];
    } else if (mainRenderer && !MaterialsByObject.empty()) {
        mainRenderer->materials = MaterialsByObject.front();
    }
    for (size_t i = 0; i < std::min(renderers.size(), meshes.size()); ++i) renderers[i]->mesh = meshes[i];
}

BallSkill SkinValue::GetSkillData(std::string_view skillID) const {
    // Searched from the back, so the last of several entries with the same id wins. An unknown id
    // gives a default skill.
    const auto found = std::ranges::find(skills.rbegin(), skills.rend(), skillID, &BallSkill::SkillId);
    return found == skills.rend() ? BallSkill{} : *found;
}

int SkinValue::GetSkillLevel(std::string_view skillID) const {
    const BallSkill skill = GetSkillData(skillID);
    // A base of 10 and an increase of 5 at upgrade level 3 give 25. The sum is done in double, so
    // a high upgrade level does not overflow an integer on the way.
    return TruncateToInt(skill.BaseValue + double(skill.IncreaseValue) * ShopPrefManager::GetBallUpgradeLevel(itemID));
}

std::vector<BallSkill> SkinValue::GetUpgradableSkills() const {
    std::vector<BallSkill> upgradable;
    // Adds a skill as often as its id is listed: not at all when it is missing, twice when it is
    // there twice. The order is that of the skin's skills.
    for (const BallSkill& skill : skills)
        upgradable.insert(upgradable.end(), size_t(std::ranges::count(upgradableSkills, skill.SkillId)), skill);
    return upgradable;
}

bool SkinValue::IsUpgradableSkill(std::string_view skillID) const {
    return std::ranges::count(upgradableSkills, skillID) > 0;
}

int SkinValue::NewShopBallCountValue() const {
    // Rounded down to whole balls: level 25 with a base value of 0.1 gives 2.
    return FloorToInt(float(GetSkillLevel(GameConstants::BALL_SKILL_BALL_COUNT)) *
                      RemoteValues::NewShopBallCountBaseValue());
}

float SkinValue::NewShopIncomeValue() const {
    return float(GetSkillLevel(GameConstants::BALL_SKILL_INCOME)) * RemoteValues::NewShopIncomeBaseValue();
}

float SkinValue::NewShopSpeedValue() const {
    return float(GetSkillLevel(GameConstants::BALL_SKILL_SPEED)) * RemoteValues::NewShopSpeedBaseValue();
}

float SkinValue::NewShopLuckValue() const {
    return float(GetSkillLevel(GameConstants::BALL_SKILL_LUCK)) * RemoteValues::NewShopLuckBaseValue();
}

int SkinValue::ExtraBallCount() const {
    return RemoteValues::NewShopActive() ? NewShopBallCountValue() : bonusBallCount;
}
float SkinValue::ExtraIncome() const { return RemoteValues::NewShopActive() ? NewShopIncomeValue() : bonusIncome; }
float SkinValue::ExtraSpeed() const { return RemoteValues::NewShopActive() ? NewShopSpeedValue() : bonusSpeed; }

bool SkinValue::IsLock() const { return Prefs::GetInt(saveKey + kLockState) == 0; }
void SkinValue::UnLock() const { Prefs::SetBool(saveKey + kLockState, true); }
bool SkinValue::IsPurchased() const { return Prefs::GetBool(saveKey + ShopPrefManager::SKIN_PURCHASE_STATE); }
void SkinValue::Purchase() const { Prefs::SetBool(saveKey + ShopPrefManager::SKIN_PURCHASE_STATE, true); }

void SkinValue::SetDatas(const ShopBallItemRemoteData& data) {
    std::vector<BallSkill> bounded = data.Skills;
    // Each number is checked by itself, so one bad value does not discard the rest. A base of 150
    // lies above the limit of 100 and keeps the earlier base, while a valid increase beside it is
    // still taken.
    for (BallSkill& skill : bounded) {
        const BallSkill before = GetSkillData(skill.SkillId);
        skill.BaseValue = WithinOr(kSkillsKey, skill.BaseValue, 0, kMostSkillValue, before.BaseValue);
        skill.IncreaseValue = WithinOr(kSkillsKey, skill.IncreaseValue, 0, kMostSkillValue, before.IncreaseValue);
    }
    // Replaced only after the loop, because GetSkillData reads the old list for the fallbacks.
    skills = std::move(bounded);
    upgradableSkills = data.UpgradableSkills;
    tier = data.Tier;
    unlockLevel = data.UnlockLevel;
    isActive = data.IsActive;
    isActiveForce = data.IsActiveForce;
}

void SkinValue::SetBonusDatas(const std::vector<SkinBonusData>& bonuses) {
    // The fraction is dropped, so 2.7 counts as 2 balls.
    bonusBallCount = TruncateToInt(FirstBonus(bonuses, "ballcount", kMostBallCountBonus, float(bonusBallCount)));
    bonusIncome = FirstBonus(bonuses, "income", kMostIncomeBonus, bonusIncome);
    bonusSpeed = FirstBonus(bonuses, "speed", kMostSpeedBonus, bonusSpeed);
    for (const SkinBonusData& bonus : bonuses) {
        // The last positive bonus sets the text; when there is none, the earlier text stays.
        if (bonus.BonusValue > 0) bonusText = bonus.BonusText();
    }
}

}  // namespace vorrkal
