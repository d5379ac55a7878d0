#include "content/screens/ChestRoom.h"

#include "content/screens/ResultParts.h"
#include "ui/results/ChestPanel.h"
#include "ui/results/SuccessPanel.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr float kChestsY = -400, kButtonsY = -610, kSlotX = 310, kAboveTheResultArt = 735;
/// The shuffle springs to a quarter of its size, so its contents are drawn four times as large.
constexpr float kShuffleZoom = 4;

float SlotX(int index) { return float(index - 1) * kSlotX; }

/// The designer's shuffle as the room opens: three half turns, then the room's own stop, which shows the buttons.
class ChestShuffleShow : public Component {
public:
    Ref<ChestPanel> room;

private:
    void OnEnable() override {
        ChestShuffle& shuffle = *room->chestShuffle;
        room->claimButtons->SetActive(false);
        tween::DelayedCall(this, 0.4f, [&shuffle] { shuffle.FlipRight(true); }).UseRealTime();
        tween::DelayedCall(this, 0.95f, [&shuffle] { shuffle.FlipLeft(false); }).UseRealTime();
        tween::DelayedCall(this, 1.5f, [&shuffle] { shuffle.FlipRight(false); }).UseRealTime();
        room->StopShuffle();
    }
};

/// A slot that the flips move, and in it the chest, which the shuffle's stop puts back above its own buttons; the
/// chest's bobbing sits inside it, so that the two do not fight over its place.
GameObject& AddChest(ChestShuffle& shuffle, int index) {
    GameObject& slot = AddGroup(shuffle, fmt::format("Chest{}", index + 1),
                                At(SlotX(index) * kShuffleZoom, 0, Vec2(240 * kShuffleZoom)));
    GameObject& chest = AddGroup(slot, "Chest");
    shuffle.ChestList.emplace_back(chest.transform);
    GameObject& bob = AddGroup(chest, "Bob");
    bob.Add<Sway>(Vec2{0, 14 * kShuffleZoom}, 1.2f + 0.15f * float(index));
    return bob;
}

void AddShuffle(ChestPanel& room) {
    GameObject& group = AddGroup(room, "Shuffle", At(0, kChestsY, {kSlotX * 3, 300}));
    group.transform.SetLocalScale(0);  // The room springs it to a quarter.
    auto& shuffle = group.Add<ChestShuffle>();
    room.chestShuffle = shuffle;
    shuffle.RotRight = AddGroup(group, "RotRight", At(-kSlotX / 2 * kShuffleZoom, 0, {})).transform;
    shuffle.RotLeft = AddGroup(group, "RotLeft", At(kSlotX / 2 * kShuffleZoom, 0, {})).transform;
    for (int i = 0; i < 3; ++i) {
        GameObject& bob = AddChest(shuffle, i);
        room.chests[size_t(i)].chestImage = AddIcon(bob, "chest_closed", Inside());
    }
    shuffle.Chest1 = shuffle.ChestList[0]->Parent();
    shuffle.Chest2 = shuffle.ChestList[1]->Parent();
    shuffle.Chest3 = shuffle.ChestList[2]->Parent();
}

void AddPrizes(ChestPanel& room) {
    for (int i = 0; i < 3; ++i) {
        ChestPanel::Chest& chest = room.chests[size_t(i)];
        GameObject& money = AddGroup(room, fmt::format("Money{}", i), At(SlotX(i), kChestsY, {260, 200}));
        money.SetActive(false);
        money.transform.SetLocalScale(0);
        chest.rewardMoney = money;
        AddGlow(money, At(0, 0, {300, 300}), kYellow);
        AddIcon(money, "coin", At(0, 30, {120, 120}));
        chest.rewardMoneyText = AddLabel(money, "", At(0, -70, {260, 80}), kPrize.Size(64));
        chest.rewardCostumeImage = AddImage(room, fmt::format("Costume{}", i), {}, At(SlotX(i), kChestsY, {180, 180}));
        chest.rewardCostumeImage->gameObject.SetActive(false);
        chest.rewardCostumeImage->transform.SetLocalScale(0);
    }
}

void AddButtons(ChestPanel& room) {
    room.claimButtons = AddGroup(room, "FreeChests", At(0, kButtonsY, {kSlotX * 3, 150}));
    room.claimRWButtons = AddGroup(room, "AdChests", At(0, kButtonsY, {kSlotX * 3, 150}));
    room.claimRWButtons->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        ChestPanel::Chest& chest = room.chests[size_t(i)];
        Button& open =
            AddButton(*room.claimButtons, fmt::format("OpenChest{}", i), "OPEN", At(SlotX(i), 0, {270, 130})).button;
        open.onClick.Subscribe(room, [&room, i] { room.OnOpenChestButtonClicked(i); });
        chest.claimButton = open.gameObject;
        Button& forAd =
            AddAdButton(*room.claimRWButtons, fmt::format("OpenChestForAd{}", i), "OPEN", At(SlotX(i), 0, {270, 130}))
                .button;
        forAd.onClick.Subscribe(room, [&room, i] { room.OnRewardedButtonClick(i); });
        chest.claimRWButton = forAd.gameObject;
    }
}

void AddPrizePool(ChestPanel& room) {
    GameObject& pool = AddCard(room, At(-90, -175, {640, 150}), kNavy).gameObject;
    room.pricePoolHeader = AddLabel(pool, "PRIZE POOL", At(0, 38, {600, 56}), kLabel.Size(44));
    room.totalMoneyPrizeText = AddIconLabel(pool, "coin", "", At(0, -30, {420, 76}), kPrize.Size(64)).label;
    GameObject& costume =
        AddImage(room, "CostumeOffer", Plate(kSky, Shape::kRound), At(330, -175, {160, 160})).gameObject;
    room.costumeIcons = AddImage(costume, "Icon", {}, Inside(14));
    AddTag(costume, "PRIZE", At(0, -84, {130, 50}), kPink);
}

/// The won costume is worn by the ball in the result's own picture above, so this only heads that picture, clear of
/// the prize pool and the chests.
void AddCostumeGiven(ChestPanel& room) {
    GameObject& given = AddGroup(room, "CostumeGiven", At(0, kAboveTheResultArt, {580, 116}));
    given.SetActive(false);
    room.costumeGivenPanel = given;
    AddRibbon(given, "NEW COSTUME!", Inside(), kPink);
}

}  // namespace

void AddChestRoom(SuccessPanel& panel) {
    GameObject& object = AddGroup(*panel.completeContent, "ChestRoom");
    object.SetActive(false);
    auto& room = object.Add<ChestPanel>();
    room.succesPanel = panel;
    panel.chestPanel = room;
    AddPrizePool(room);
    AddShuffle(room);
    AddPrizes(room);
    AddButtons(room);
    AddCostumeGiven(room);
    object.Add<ChestShuffleShow>().room = room;
}

}  // namespace vorrkal
