/*
 * Runs an in-game panel, opened with an access code, that changes the camera, ball size, chains,
 * colours, levels, currency and upgrades during play. Its own settings are kept in `Prefs`; the
 * handlers store a value and put it in force in shared objects such as `GameConfigs` and the
 * materials of `Zoning`. Stored camera values are loaded in `OnCreate`, and `SetUp` then copies
 * them into the controls. Only after that may the controls be read back, which `isShow` guards.
 */
#include "creative/CreativeManager.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/Hmac.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/text/Strings.h"
#include "engine/window/Desktop.h"
#include "foundation/events/GameEvents.h"
#include "roads/finish/Finish.h"
#include "services/ads/StagingAds.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelFunnelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/skins/SkinContainer.h"
#include "session/startup/LoadingManager.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "session/zones/Zoning.h"
#include "ui/upgrades/UpgradePanel.h"

namespace vorrkal {
namespace {

constexpr const char* kCodeSetting = "VORRKAL_CREATIVE_CODE";
constexpr PrefInt kLoggedIn{"AdminLoggedIn"};
/// A digest of the code under a salt of this installation's own, kept beside the login.
constexpr PrefText kLoginProof{"creative_login_proof"}, kLoginSalt{"creative_login_salt"};
// A slider value of 0 to 1 stands for a distance of 0 to 50 or a ball size of 0.25 to 3.
constexpr float kDistanceRange = 50, kBallSizeLeast = 0.25f, kBallSizeRange = 2.75f;
constexpr float kMoneyStep = 50000;
constexpr std::array<float, 3> kSpeeds{1, 1.5f, 2};
// Marks a colour as not chosen. Fully transparent black therefore cannot be stored as a choice of
// its own.
constexpr Color kNoColor{0, 0, 0, 0};

CameraSettings& Camera() { return GameConfigs::Instance().camera; }

// Vectors, colours and lists are stored as numbers between commas.
std::vector<float> ReadNumbers(std::string_view key) {
    // Parts that do not read as numbers are dropped, so a damaged text gives a shorter list.
    // `ReadVector` and `ReadColor` check the count for that reason and fall back to zero or to
    // `kNoColor`.
    std::vector<float> numbers;
    for (const std::string& part : Split(Prefs::GetString(key), ',')) {
        if (const auto number = ParseDouble(Trim(part))) numbers.push_back(float(*number));
    }
    return numbers;
}
void WriteNumbers(std::string_view key, std::initializer_list<float> numbers) {
    std::string text;
    // The plain `{}` writes the shortest text that reads back as the same float, so a vector of 0,
    // 1.5 and -2 is stored as "0,1.5,-2".
    for (const float number : numbers) text += (text.empty() ? "" : ",") + fmt::format("{}", number);
    Prefs::SetString(key, text);
}
Vec3 ReadVector(std::string_view key) {
    const auto n = ReadNumbers(key);
    return n.size() == 3 ? Vec3{n[0], n[1], n[2]} : Vec3{};
}
void WriteVector(std::string_view key, Vec3 v) { WriteNumbers(key, {v.x, v.y, v.z}); }
Color ReadColor(std::string_view key) {
    const auto n = ReadNumbers(key);
    return n.size() == 4 ? Color{n[0], n[1], n[2], n[3]} : kNoColor;
}
void WriteColor(std::string_view key, Color c) { WriteNumbers(key, {c.r, c.g, c.b, c.a}); }
bool IsChosen(Color color) { return color != kNoColor; }

void StoreCamera(float distance, float height, float lerp) {
    Prefs::SetFloat("creative_camera_distance", distance);
    Prefs::SetFloat("creative_camera_height", height);
    Prefs::SetFloat("creative_camera_centerLerp", lerp);
}

std::string AccessCode() { return App().Setting(kCodeSetting); }

// The code is the key and the salt is part of the message, so a change to either one makes the
// stored proof stop matching.
std::string ProofOf(const std::string& code, const std::string& salt) {
    return HmacSha256Hex(code, "creative:" + salt);
}

// Text that is empty, unreadable, infinite or not a number gives nullopt, and the callers then
// keep the value they had or refuse the entry.
std::optional<float> ParseNumber(const InputField& field) {
    const auto number = ParseDouble(Trim(field.GetText()));
    return number && std::isfinite(*number) ? std::optional(float(*number)) : std::nullopt;
}

std::string Flag(bool isActive, const char* on, const char* off) {
    return fmt::format("<color={}>{}</color>", isActive ? "green" : "red", isActive ? on : off);
}

}  // namespace

// Stored settings

bool CreativeManager::AdminLoggedIn() {
    // The proof is worked out again from the code as it is set now, so a stored login lapses as
    // soon as the code is changed or removed.
    const std::string code = AccessCode();
    return !code.empty() && kLoggedIn.Get() > 0 && kLoginProof.Get() == ProofOf(code, kLoginSalt.Get());
}

std::vector<int> CreativeManager::GetChainValues() {
    std::vector<int> values;
    for (const float number : ReadNumbers("creative_chain_values")) values.push_back(int(number));
    return values;
}

// The clamp matters because the result is used directly as an index into `kSpeeds`.
int CreativeManager::GetSpeed() { return std::clamp(Prefs::GetInt("creative_game_speed"), 0, 2); }
Color CreativeManager::GetSkyColor() { return ReadColor("creative_sky_color"); }
Color CreativeManager::GetRoadColor() { return ReadColor("creative_road_color"); }
Color CreativeManager::GetRoadSideColor() { return ReadColor("creative_roadside_color"); }
// Despite its name this is the colour target being edited: 0 for the sky, 1 for the road, 2 for
// the roadside, and -1 for none.
int CreativeManager::GetCurrentZoneIndex() { return std::clamp(Prefs::GetInt("creative_current_zone", -1), -1, 2); }

// Set-up

void CreativeManager::OnCreate() {
    ApplyStoredCamera();
    // Five values, the same number that `UpdateChainInputFieldValues` writes back.
    if (GetChainValues().empty()) WriteNumbers("creative_chain_values", {3, 6, 10, 15, 20});
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { OnLevelLoaded(); });
    // `SetUp` ends by calling `Hide`, which emits this, so the subscription made here also gives
    // the button its first state.
    onPanelHide.Subscribe(this, [this] { showButton->SetActive(RemoteValues::AdminPanelActive()); });
}

/// Stored values apply only while the panel is switched on, so that none of them can outlast it.
void CreativeManager::ApplyStoredCamera() {
    if (!RemoteValues::AdminPanelActive()) return;
    CameraSettings& camera = Camera();
    // A key that was never stored leaves the configured value in place, since that value is passed
    // as the fallback. The two offsets below have no such fallback and read as zero.
    camera.distance = Prefs::GetFloat("creative_camera_distance", camera.distance);
    camera.height = Prefs::GetFloat("creative_camera_height", camera.height);
    camera.centerLerp = Prefs::GetFloat("creative_camera_centerLerp", camera.centerLerp);
    camera.positionOffset = ReadVector("creative_camera_pos");
    camera.rotationOffset = ReadVector("creative_camera_rot");
    GameConfigs::Instance().ballSize = Prefs::GetFloat("creative_ballSize", GameConfigs::Instance().ballSize);
}

void CreativeManager::OnStart() { SetUp(); }

/// Once, at its start or at the level's notice, whichever is first: the controls show the values in force.
void CreativeManager::SetUp() {
    if (std::exchange(isSetUp, true)) return;
    // Noted here so that `UnlockSkins` can tell whether the current skin has changed since.
    currentSkinIndex = SkinContainer::Instance().GetCurrentSkinIndex();
    SetSlidersFromValues();
    levelIDChangeButton->onClick.Subscribe(this, [this] { OnLevelIdButton(); });
    levelIndexChangeButton->onClick.Subscribe(this, [this] { OnLevelIndexButton(); });
    ShowOffsetInputs();
    ShowChainInputs();
    Hide();
    // `Hide` leaves the interface untouched when its elements are switched off, so that case is
    // hidden here.
    if (RemoteValues::AdminPanelActive() && !IsShowUIElements()) HideInterface(true);
}

// The inverse of the formulas in `UpdateScrollbarValues`, and the two must change together: a
// distance of 12 puts the slider at 12 / 50 = 0.24, and a ball size of 1 at 0.75 / 2.75, about
// 0.27. Setting the values without notice keeps this from counting as a change made by the user.
void CreativeManager::SetSlidersFromValues() {
    const CameraSettings& camera = Camera();
    cameraDistanceScrollbar->SetValueWithoutNotify(camera.distance / kDistanceRange);
    cameraHeightScrollbar->SetValueWithoutNotify(camera.height / kDistanceRange);
    cameraCenterLerpScrollbar->SetValueWithoutNotify(camera.centerLerp);
    ballSizeScrollbar->SetValueWithoutNotify((GameConfigs::Instance().ballSize - kBallSizeLeast) / kBallSizeRange);
}

void CreativeManager::ShowOffsetInputs() {
    const CameraSettings& camera = Camera();
    for (int axis = 0; axis < 3; ++axis) {
        positionInputs[size_t(axis)]->SetTextWithoutNotify(fmt::format("{}", camera.positionOffset[axis]));
        rotationInputs[size_t(axis)]->SetTextWithoutNotify(fmt::format("{}", camera.rotationOffset[axis]));
    }
}

void CreativeManager::ShowChainInputs() {
    const std::vector<int> chains = GetChainValues();
    for (size_t i = 0; i < chainInputFields.size(); ++i)
        chainInputFields[i]->SetTextWithoutNotify(i < chains.size() ? std::to_string(chains[i]) : "");
}

void CreativeManager::OnLevelLoaded() {
    if (!RemoteValues::AdminPanelActive()) return;
    // The controls must be filled before the three updates below, because those read the controls
    // and store what they find. With unfilled controls they would overwrite the stored settings.
    SetUp();
    // Counted in real time, so the game speed chosen in the panel neither stretches nor shortens
    // the wait.
    tween::DelayedCall(this, 0.25f, [this] { ApplyStoredColours(); }).UseRealTime();
    // Has to come before the updates, each of which returns at once while it is false.
    isShow = true;
    UpdateInputFieldValues();
    UpdateChainInputFieldValues();
    UpdateScrollbarValues();
}

void CreativeManager::OnUpdate() {
    const Screen& screen = Screen::Instance();
    const Rect safe{{screen.unsafe.left, screen.unsafe.bottom},
                    {float(screen.width) - screen.unsafe.right, float(screen.height) - screen.unsafe.top}};
    // Anchors are fractions of the screen: with a width of 1000 and an unsafe strip of 50 on the
    // left, the left anchor is 0.05. They are set again only when the safe area differs from the
    // last one seen.
    if (safe != lastSafeArea) {
        lastSafeArea = safe;
        rect.SetAnchors(safe.min / screen.Size(), safe.max / screen.Size());
    }
    const float balance = Currency::Instance().CurrentCurrency();
    // The label is formatted only when the balance has moved, not on each frame.
    if (balance != lastBalance) {
        lastBalance = balance;
        currencyText->text = fmt::format("{:.1f}", balance);
    }
}

// Opening and closing

void CreativeManager::ShowPasswordPanel() {
    // Unset, the code is no code at all: nothing opens.
    if (!RemoteValues::AdminPanelActive() || AccessCode().empty()) return;
    if (AdminLoggedIn()) return Show();
    // Counting from 0, the fourth press opens the code page. A wrong code does not reset the
    // count, so after one the next press opens the page again; only a right code sets it back to
    // 0.
    if (++openCounter > 3) panels[kCodePage]->SetActive(true);
}

void CreativeManager::CheckPasswordButton() {
    const std::string code = AccessCode();
    const std::string typed = passwordInputField->GetText();
    // The field is emptied before the comparison, so the typed text is gone whether or not it
    // matches. That is why it is copied first.
    passwordInputField->SetTextWithoutNotify("");
    if (code.empty() || typed != code) return;
    // The salt is made once and then kept. The proof must be built with the stored salt, since
    // `AdminLoggedIn` reads that one to check it.
    std::string salt = kLoginSalt.Get();
    if (salt.empty()) {
        salt = fmt::format("{:016x}", Random().Bits());
        kLoginSalt.Set(salt);
    }
    kLoginProof.Set(ProofOf(code, salt));
    kLoggedIn.Set(1);
    openCounter = 0;
    Show();
}

// Leaves one page open at most; an index outside 0 to `kPages` - 1 closes them all.
void CreativeManager::ShowPanel(int index) {
    for (int i = 0; i < kPages; ++i) panels[size_t(i)]->SetActive(i == index);
}

void CreativeManager::Show() {
    ShowPanel(0);
    UpdateValues();
    HideInterface(true);
    onPanelShow.Emit();
}

void CreativeManager::Hide() {
    // With the panel switched off remotely, the interface comes back whatever the stored choice
    // says. Otherwise it comes back only if its elements are to be shown.
    if (IsShowUIElements() || !RemoteValues::AdminPanelActive()) HideInterface(false);
    onPanelHide.Emit();
}

void CreativeManager::HideInterface(bool hidden) {
    if (!gameInterface) return;
    CanvasGroup& group = gameInterface->GetOrAdd<CanvasGroup>();
    group.alpha = hidden ? 0 : 1;
    // Alpha alone would leave an invisible interface that still catches touches.
    group.blocksRaycasts = !hidden;
}

// The refresh

void CreativeManager::SetFlagLabel(Text& label, const std::string& name, bool isActive, bool isPast) const {
    // `isPast` picks between wording a state, ENABLED or DISABLED, and wording an action, ENABLE
    // or DISABLE. The colour follows `isActive` in both cases.
    label.text = name + "\n" + (isPast ? Flag(isActive, "ENABLED", "DISABLED") : Flag(isActive, "ENABLE", "DISABLE"));
}

int CreativeManager::ShownLevelNumber() const {
    // While looping, the index counts within the loop list, so the length of the core list is
    // added. With 40 core levels, index 2 is shown as 3 before the loop and as 43 within it.
    const int looped = LevelFunnelController::IsLooping.Get() ? int(LevelFunnelController::CoreLevelList().size()) : 0;
    return LevelFunnelController::CurrentLevelIndex.Get() + looped + 1;
}

// Redraws the labels and, at the end, puts the speed and the indicator in force. Buttons such as
// `GameSpeed` rely on this: they only store their setting and call here. Nothing happens while
// `isShow` is false.
void CreativeManager::UpdateValues() {
    if (!isShow) return;
    hideUIElementButtonText->text =
        IsShowUIElements() ? "<color=red>HIDE</color>\nELEMENTS" : "<color=green>SHOW</color>\nELEMENTS";
    // The label says the speed that it sets.
    gameSpeedText->text = fmt::format("SPEED\n<color=green>X{}</color>", kSpeeds[size_t(GetSpeed())]);
    UpgradeConfigs& upgrades = UpgradeConfigs::Instance();
    countUpgradeLevelText->text = fmt::format("{} LEVEL", upgrades.Count().GetLevel());
    incomeUpgradeLevelText->text = fmt::format("{} LEVEL", upgrades.Income().GetLevel());
    SetFlagLabel(*failStepButtonText, "FAIL", GetFailEnabled(), false);
    SetFlagLabel(*indicatorStepButtonText, "INDICATOR", GetIndicatorEnabled(), false);
    SetFlagLabel(*manuelPowerStepButtonText, "M.POWER", GetManuelPowerEnabled(), false);
    LevelLoader& loader = LevelLoader::Instance();
    lastLevelIdText->text = fmt::format("Last Level ID: {}", loader.GetLastLevelId());
    uniqueLevelCountText->text = fmt::format("Unique Level Count: {}", loader.GetUniqueLevelCount());
    SetFlagLabel(*disableAdsText, "DISABLE ADS", StagingAds::AreOff(), true);
    levelIndexInputField->SetTextWithoutNotify(std::to_string(ShownLevelNumber()));
    currentLevelIDText->text = fmt::format("CURRENT LEVEL ID: {}", loader.GetActiveLevelID());
    levelIDInputField->SetTextWithoutNotify(std::to_string(loader.GetActiveLevelID()));
    ApplySpeedAndIndicator();
}

void CreativeManager::ApplySpeedAndIndicator() const {
    // Game time and tweens keep separate scales, so both are set, or animations would run at
    // another pace than the game.
    Time::SetScale(kSpeeds[size_t(GetSpeed())]);
    tween::SetTimeScale(kSpeeds[size_t(GetSpeed())]);
    if (IndicatorHandler* indicator = Scene::Current().Find<IndicatorHandler>())
        indicator->SetActiveIndicatorRoot(GetIndicatorEnabled());
}

// Sliders and fields

void CreativeManager::UpdateScrollbarValues() {
    if (!isShow) return;
    CameraSettings& camera = Camera();
    camera.distance = kDistanceRange * cameraDistanceScrollbar->Value();
    camera.height = kDistanceRange * cameraHeightScrollbar->Value();
    camera.centerLerp = cameraCenterLerpScrollbar->Value();
    GameConfigs::Instance().ballSize = kBallSizeLeast + kBallSizeRange * ballSizeScrollbar->Value();
    // Seven figures, as a float is written by default, so that a slider's step shows no rounding noise.
    cameraDistanceText->text = fmt::format("CAMERA DISTANCE <color=orange>({:.7g})</color>", camera.distance);
    cameraHeightText->text = fmt::format("CAMERA HEIGHT <color=orange>({:.7g})</color>", camera.height);
    cameraCenterLerpText->text = fmt::format("TARGET LERP <color=orange>({:.7g})</color>", camera.centerLerp);
    ballSizeInfoText->text = fmt::format("BALL SIZE <color=orange>({:.7g})</color>", GameConfigs::Instance().ballSize);
    StoreCamera(camera.distance, camera.height, camera.centerLerp);
    Prefs::SetFloat("creative_ballSize", GameConfigs::Instance().ballSize);
}

void CreativeManager::UpdateInputFieldValues() {
    if (!isShow) return;
    // Starts from the stored vectors rather than from those in force, which `DefaultCameraButton`
    // may have set to zero for the moment.
    Vec3 position = ReadVector("creative_camera_pos"), rotation = ReadVector("creative_camera_rot");
    // A field that does not read as a number keeps its axis as it was.
    for (int axis = 0; axis < 3; ++axis) {
        if (const auto value = ParseNumber(*positionInputs[size_t(axis)])) position[axis] = *value;
        if (const auto value = ParseNumber(*rotationInputs[size_t(axis)])) rotation[axis] = *value;
    }
    WriteVector("creative_camera_pos", position);
    WriteVector("creative_camera_rot", rotation);
    Camera().positionOffset = position;
    Camera().rotationOffset = rotation;
}

void CreativeManager::UpdateChainInputFieldValues() {
    // Chains are read only while the scene has a `Finish`; without one, the stored values stay as
    // they are.
    if (!isShow || !Scene::Current().Find<Finish>()) return;
    std::vector<int> chains = GetChainValues();
    // Makes room for one value per field. The write below names five entries, so there must be at
    // least five fields.
    chains.resize(chainInputFields.size(), 0);
    for (size_t i = 0; i < chainInputFields.size(); ++i) {
        // A chain of no links is refused, and the value stays as it was.
        if (const auto value = ParseNumber(*chainInputFields[i]); value && *value >= 1) chains[i] = int(*value);
    }
    WriteNumbers("creative_chain_values",
                 {float(chains[0]), float(chains[1]), float(chains[2]), float(chains[3]), float(chains[4])});
}

void CreativeManager::DefaultCameraButton() {
    isDefaultCamera = !isDefaultCamera;
    if (isDefaultCamera) {
        // The defaults go only into the settings in force, and neither `Prefs` nor the controls
        // are touched. That lets the second press bring the user's own values back by reading the
        // controls again.
        Camera().distance = Camera().height = 12;
        Camera().centerLerp = 0.5f;
        Camera().positionOffset = Camera().rotationOffset = {};
        return;
    }
    UpdateInputFieldValues();
    UpdateScrollbarValues();
}

// Colours and zones

void CreativeManager::ChangeZone() { Zoning::Instance().ManuelChangeZone(); }

ColorPicker* CreativeManager::PickerFor(int target) const {
    // The order sky, road, roadside is shared with `kKeys` in `ApplyColour` and with the `stored`
    // arrays, so a target means the same in each of them.
    const std::array<ColorPicker*, 3> pickers{skyColorPicker.Get(), roadColorPicker.Get(), roadSideColorPicker.Get()};
    return target >= 0 && target < 3 ? pickers[size_t(target)] : nullptr;
}

// `target` must be 0 to 2, as it indexes `kKeys` unchecked. `isChange` is true while a picker is
// being moved: the solid sky was installed when the target was selected, so recolouring it is
// enough.
void CreativeManager::ApplyColour(int target, Color color, bool isChange) {
    constexpr const char* kKeys[] = {"creative_sky_color", "creative_road_color", "creative_roadside_color"};
    WriteColor(kKeys[target], color);
    Zoning& zoning = Zoning::Instance();
    if (target == 0) {
        solidSky->top = solidSky->bottom = color;
        if (!isChange) RenderSettings::Instance().skybox = solidSky;
        return;
    }
    const auto paint = [color](Material& material) {
        // Texture and pattern are cleared so that the plain colour is all that is left on the
        // surface.
        material.texture = nullptr;
        material.pattern = Pattern::None;
        material.color = color;
    };
    if (target == 1) {
        paint(*zoning.ground01Material);
        paint(*zoning.ground02Material);
    } else {
        paint(*zoning.outSideMaterial);
    }
}

void CreativeManager::ApplyStoredColours() {
    if (!RemoteValues::AdminPanelActive()) return;
    // With no target chosen, this also wipes the three stored colours, so none is left over for a
    // later selection.
    if (GetCurrentZoneIndex() == -1) return SelectZoneColor(-1);
    const std::array<Color, 3> stored{GetSkyColor(), GetRoadColor(), GetRoadSideColor()};
    for (int target = 0; target < 3; ++target) {
        // Each target with a stored colour is painted, not just the one being edited.
        if (!IsChosen(stored[size_t(target)])) continue;
        PickerFor(target)->SetColor(stored[size_t(target)]);
        ApplyColour(target, stored[size_t(target)], false);
    }
}

void CreativeManager::SelectZoneColor(int target) {
    // A target out of range counts as none, which forgets the colours but does not repaint the
    // materials. `UseDefault` therefore calls `ChangeZone` afterwards.
    const int chosen = target >= 0 && target < 3 ? target : -1;
    Prefs::SetInt("creative_current_zone", chosen);
    if (chosen == -1) {
        for (const char* key : {"creative_sky_color", "creative_road_color", "creative_roadside_color"})
            WriteColor(key, kNoColor);
        return;
    }
    const std::array<Color, 3> stored{GetSkyColor(), GetRoadColor(), GetRoadSideColor()};
    ColorPicker& picker = *PickerFor(chosen);
    // The stored colour goes into the picker before the picker is read, so selecting a target
    // again keeps its colour. A target without one takes whatever its picker shows.
    if (IsChosen(stored[size_t(chosen)])) picker.SetColor(stored[size_t(chosen)]);
    ApplyColour(chosen, picker.GetColor(), false);
}

// Whichever picker moved, the chosen target takes its own picker's colour.
void CreativeManager::OnColorChanged() {
    const int target = GetCurrentZoneIndex();
    if (target == -1) return;
    ApplyColour(target, PickerFor(target)->GetColor(), true);
}

// Buttons

void CreativeManager::Upgrade(int type, int steps) {
    // The panel is looked up even while inactive, since it need not be open for its upgrades to be
    // changed here.
    if (UpgradePanel* panel = Scene::Current().Find<UpgradePanel>(Inactive::Include)) {
        const UpgradeType upgrade = type == 0 ? UpgradeType::Count : UpgradeType::Income;
        // The sign of `steps` gives the direction: 3 upgrades by three, and -3 decreases by three.
        steps > 0 ? panel->Upgrade(upgrade, false, steps) : panel->Decrease(upgrade, -steps);
    }
    UpdateValues();
}

void CreativeManager::IncreaseCurrency() { Currency::Instance().AddCurrency(kMoneyStep); }

void CreativeManager::DecreaseCurrency() {
    // Stops at zero: taking 50000 from a balance of 30000 leaves 0 and not -20000.
    Currency::Instance().SetCurrency(std::max(0.f, Currency::Instance().CurrentCurrency() - kMoneyStep));
}

void CreativeManager::GameSpeed() {
    // Steps through 0, 1, 2 and back to 0, that is, through speeds 1, 1.5 and 2.
    Prefs::SetInt("creative_game_speed", (GetSpeed() + 1) % 3);
    UpdateValues();
}

void CreativeManager::UpdateUIElements() {
    Prefs::SetBool("creative_ui_active", IsShowUIElements());
    UpdateValues();
}

void CreativeManager::ChangeFailStatus() {
    Prefs::SetBool("creative_fail_enabled", GetFailEnabled());
    UpdateValues();
}

void CreativeManager::ChangeVisibleIndicator() {
    Prefs::SetBool("creative_indicator_enabled", GetIndicatorEnabled());
    UpdateValues();
}

void CreativeManager::ChangeDisableAds() {
    StagingAds::kAdsOff.Set(!StagingAds::kAdsOff.Get());
    UpdateValues();
}

void CreativeManager::ChangeManuelPower() {
    Prefs::SetBool("creative_mPower_enabled", !GetManuelPowerEnabled());
    UpdateValues();
}

void CreativeManager::UnlockSkins() {
    SkinContainer& skins = SkinContainer::Instance();
    skins.UnLockSkins();
    // Compared with the index noted in `SetUp`, so listeners are told only when the current skin
    // is a different one.
    if (skins.GetCurrentSkinIndex() != currentSkinIndex) Bus().Fire<GameEvents::OnCurrentSkinChanged>();
}

void CreativeManager::RestartLevel() { LevelLoader::Instance().RestartLevel(); }

void CreativeManager::PreviousLevel() {
    // The first level has none before it, so it is started again instead.
    if (LevelFunnelController::VirtualLevelIndex() <= 0) return RestartLevel();
    LevelLoader::Instance().LoadPreviousLevel();
}

void CreativeManager::NextLevel() {
    LevelLoader::Instance().LoadNextLevel();
    Zoning::Instance().SelectNextZone();
}

void CreativeManager::CopyToClipBoard() {
    Desktop::Instance().SetClipboardText(LevelLoader::Instance().GetLevelList());
}

void CreativeManager::OnLevelIdButton() {
    const auto id = ParseNumber(*levelIDInputField);
    if (!id) return;
    // Commas at both ends let each id be matched whole: in ",1,12,30," a search for ",2," finds
    // nothing, though 12 contains a 2.
    const std::string list = "," + LevelLoader::Instance().GetLevelList() + ",";
    // An id that no level has is refused, rather than opening a level that does not exist.
    if (list.find(fmt::format(",{},", int(*id))) == std::string::npos)
        return log::Warning(fmt::format("Level id {} is not in the level list", int(*id)));
    if (LoadingManager* loading = LoadingManager::Instance()) loading->CreativeOpenLevelID = int(*id);
    RestartLevel();
}

void CreativeManager::OnLevelIndexButton() {
    const auto number = ParseNumber(*levelIndexInputField);
    // Past the core and the loop list the funnel has no level for the number, and wins would not move on.
    const int most = int(LevelFunnelController::CoreLevelList().size() + LevelFunnelController::LoopLevelList().size());
    // A refused entry is replaced by the number of the level being played, so the field does not
    // go on showing a level that was not opened.
    if (!number || *number < 1 || *number > float(most)) {
        levelIndexInputField->SetTextWithoutNotify(std::to_string(ShownLevelNumber()));
        return log::Warning(fmt::format("A level number is 1 to {}", most));
    }
    // Numbers are shown from 1 and indexes count from 0, so 12 sets index 11. A fraction is cut
    // off, and 2.7 opens level 2.
    LevelSystem::Instance().SetLevel(int(*number) - 1);
    RestartLevel();
}

// The reset

void CreativeManager::UseDefault() {
    // While this is false, `UpdateValues` and the three updates that read the controls do nothing,
    // so a call to them in the middle of the reset cannot store half-changed values.
    isShow = false;
    StoreCamera(12, 12, 0.5f);
    WriteVector("creative_camera_pos", {});
    WriteVector("creative_camera_rot", {});
    WriteNumbers("creative_chain_values", {3, 6, 10, 15, 20});
    Prefs::SetFloat("creative_ballSize", 1);
    Prefs::SetBool("creative_fail_enabled", false);
    Prefs::SetBool("creative_indicator_enabled", false);
    Prefs::SetBool("creative_mPower_enabled", false);
    StagingAds::kAdsOff.Set(false);

    CameraSettings& camera = Camera();
    camera.distance = camera.height = 12;
    camera.centerLerp = 0.5f;
    GameConfigs::Instance().ballSize = 1;
    // The fields must agree with the zero offsets stored above, because `UpdateInputFieldValues`
    // reads them back at the end.
    for (const auto& field : positionInputs) field->SetTextWithoutNotify("0");
    for (const auto& field : rotationInputs) field->SetTextWithoutNotify("0");
    levelIDInputField->SetTextWithoutNotify(std::to_string(LevelLoader::Instance().GetActiveLevelID()));
    levelIndexInputField->SetTextWithoutNotify(std::to_string(ShownLevelNumber()));
    ShowChainInputs();
    camera.positionOffset = camera.rotationOffset = {};
    Prefs::SetBool("creative_ui_active", false);

    UpgradeConfigs& upgrades = UpgradeConfigs::Instance();
    if (UpgradePanel* panel = Scene::Current().Find<UpgradePanel>(Inactive::Include)) {
        panel->Decrease(UpgradeType::Count, upgrades.Count().GetLevel());
        panel->Decrease(UpgradeType::Income, upgrades.Income().GetLevel());
    }
    Prefs::SetInt("creative_game_speed", 0);
    // Set directly, as `UpdateValues`, which otherwise applies the stored speed, is not called in
    // this method.
    Time::SetScale(1);
    tween::SetTimeScale(1);
    SelectZoneColor(-1);
    Zoning::Instance().ChangeZone();
    // Must come before `UpdateScrollbarValues` below, which takes its values from the sliders:
    // from their old positions it would put the old camera and ball size back in force and store
    // them.
    SetSlidersFromValues();

    isShow = true;
    UpdateScrollbarValues();
    UpdateInputFieldValues();
    UpdateChainInputFieldValues();
}

}  // namespace vorrkal
