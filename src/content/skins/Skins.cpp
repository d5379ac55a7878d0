/*
 * Turns the catalogue of skins into filled `SkinValue` records and sets the materials of the
 * jelly, lava and magnet states. `InstallSkins` parses the asset and hands each entry to
 * `ReadSkin`, which reads skills, bonuses, motion and variants, then builds the ball template, the
 * shop preview and the picture. Each variant becomes a `MaterialHolder` by way of `Look`. Order
 * matters: `PreviewBall` and `Picture` need `isCustom` and `MaterialHolders`, and `Picture` also
 * needs `previewBallIndexes`, so `ReadSkin` fills those first. Bad input ends in a `Fail` on the
 * field concerned, and `InstallSkins` puts the catalogue's path before the message.
 */
#include "content/skins/Skins.h"

#include "content/balls/BallTemplates.h"
#include "content/skins/SkinShapes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/render/Portrait.h"
#include "engine/text/Json.h"
#include "foundation/GameConstants.h"
#include "session/Layers.h"
#include "session/skins/SkinContainer.h"
#include "ui/preview/NewShopBall.h"

namespace vorrkal {
namespace {

constexpr const char* kCatalogue = "skins/catalogue.json";
constexpr int kPreviewPoints = 3;

// The names the catalogue may use under "pattern"; `PatternNamed` compares them exactly, case
// included.
constexpr std::pair<std::string_view, Pattern> kPatterns[] = {
    {"plain", Pattern::None},    {"stripes", Pattern::Stripes}, {"dots", Pattern::Dots},
    {"stars", Pattern::Stars},   {"swirl", Pattern::Swirl},     {"zigzag", Pattern::Zigzag},
    {"melon", Pattern::Melon},   {"eye", Pattern::Eye},         {"face", Pattern::Face},
    {"marble", Pattern::Marble}, {"lava", Pattern::Lava},       {"galaxy", Pattern::Galaxy},
    {"camo", Pattern::Camo},     {"spots", Pattern::Spots},     {"facets", Pattern::Facets},
    {"wood", Pattern::Wood},     {"flames", Pattern::Flames},   {"harlequin", Pattern::Harlequin}};

/// One variant of a skin. Whatever a text leaves out stays as it is, so a variant is read over the skin's common look.
struct Look {
    MeshPtr shape = SkinShape("sphere");
    Material body = look::Glossy({});
    Material trim = look::Plastic({});

    // Runs twice for each variant: once for the common look, then for the variant on a copy of it.
    // So it may only touch what the text names and must not reset anything first.
    void Read(const Json& json) {
        json.AllowOnly(
            {"shape", "pattern", "colors", "scale", "gloss", "metal", "glow", "trim", "trimMetal", "trimGlows"});
        // Assigns and tests in one step: `SkinShape` gives null for an unknown name, which must
        // not reach a `MaterialHolder`.
        if (json.Has("shape") && !(shape = SkinShape(json.Require<std::string>("shape"))))
            json["shape"].Fail("no such shape");
        if (json.Has("pattern")) body.pattern = PatternNamed(json["pattern"]);
        Color* colors[] = {&body.color, &body.patternColor, &body.accentColor};
        const auto& given = json["colors"].Items();
        // Must come before the loop, which writes through `colors` without a bound of its own. A
        // shorter list replaces only the first colours: a variant with one colour changes
        // `body.color` and keeps the pattern and accent colours of the common look.
        if (given.size() > std::size(colors)) json["colors"].Fail("at most three colours");
        for (size_t i = 0; i < given.size(); ++i) *colors[i] = given[i].As<Color>();

        JsonFields f(&json);
        f("scale", body.patternScale)("gloss", body.gloss)("metal", body.metallic)("glow", body.emission);
        f("trim", trim.color)("trimMetal", trim.metallic);
        // Only true changes the shading; false or a missing field leaves it as it was.
        if (json.Get("trimGlows", false)) trim.shading = Shading::Unlit;
    }

    static Pattern PatternNamed(const Json& name) {
        for (const auto& [patternName, pattern] : kPatterns) {
            if (patternName == name.As<std::string>()) return pattern;
        }
        // Nothing is returned after this, so the function relies on `Fail` to throw.
        name.Fail("no such pattern");
    }

    /// In the order of `SkinSlot`.
    MaterialHolder Holder() const {
        // The third material is the same plain plastic for every variant, as no field of the
        // catalogue reaches it.
        return {{{MakeMaterial(body), MakeMaterial(trim), MakeMaterial(look::Plastic({}))}}, {shape}};
    }
};

std::vector<MaterialHolder> ReadVariants(const Json& skin) {
    Look common;
    common.Read(skin["look"]);
    std::vector<MaterialHolder> holders;
    for (const Json& variant : skin["variants"].Items()) {
        // A fresh copy for each variant, so that the changes of one don't leak into the next.
        Look look = common;
        look.Read(variant);
        holders.push_back(look.Holder());
    }
    // Later steps count on at least one holder: `PreviewBall` takes the front one, and `ReadSkin`
    // divides by their number.
    if (holders.empty()) skin.Fail("a skin needs a variant");
    return holders;
}

/// A skill is [its level at first, its gain for each upgrade]; the shop upgrades those that gain.
void ReadSkills(const Json& skills, SkinValue& skin) {
    using Id = GameConstants;
    // This order is also the order of `skin.skills`. Each skin gets all four entries, with zeros
    // for a skill that the catalogue leaves out.
    const std::vector<std::string_view> ids{Id::BALL_SKILL_SPEED, Id::BALL_SKILL_BALL_COUNT, Id::BALL_SKILL_INCOME,
                                            Id::BALL_SKILL_LUCK};
    skills.AllowOnly(ids);
    for (const std::string_view id : ids) {
        const auto levels = skills.Get(id, std::vector{0, 0});
        if (levels.size() != 2) skills[id].Fail("expected two numbers");
        skin.skills.push_back({std::string(id), levels[0], levels[1]});
        // So [3, 0] gives a skill that stays at 3 and isn't offered for upgrade, while [1, 2] is
        // listed in both places.
        if (levels[1] > 0) skin.upgradableSkills.emplace_back(id);
    }
}

void ReadBonuses(const Json& bonuses, SkinValue& skin) {
    bonuses.AllowOnly({"ballcount", "income", "speed"});
    std::vector<SkinBonusData> list;
    for (const Json& bonus : bonuses.Members()) list.push_back({bonus.Name(), bonus.As<float>()});
    skin.bonusText = kNoBonusText;  // Until a bonus above zero names itself.
    skin.SetBonusDatas(list);
}

/// Without a mesh or materials: each variant dresses it.
Template MainBall(const std::string& id, const std::string& motion) {
    // The other two motions share one builder: a wheel hands over its body's transform as the part
    // that rolls, a car hands over null.
    if (motion == "ball") return BallTemplate("Ball_" + id, {});
    return CustomBallTemplate("Ball_" + id, [rolls = motion == "wheel"](GameObject& skin) {
        MeshRenderer& body = skin.AddChild("Body").Add<MeshRenderer>();
        return BallModel{body, rolls ? &body.transform : nullptr};
    });
}

/// The turn that shows a skin from its best side.
Quat ShowingTurn(const SkinValue& skin) { return Euler(-14, 0, 0) * Euler(0, skin.isCustom ? 128.f : 14.f, 0); }

void AnimatePreview(Animator& animator, Transform& model) {
    // Gentle: a stronger squash reads as an egg rather than a bounce.
    const Vec3 rest{1}, flat{1.08f, 0.9f, 1.08f}, tall{0.97f, 1.04f, 0.97f};
    animator.AddState("Idle", 2).Position(model, {{0, {}}, {1, kUp * 0.05f}, {2, {}}}).Loop();
    // The squash at 0.18 comes just before the hop, which fills 0.2 to 0.8 together with one full
    // turn, and the second squash at 0.9 follows the landing. The scale ends at `rest`, as it
    // began, so the loop joins without a jump.
    animator.AddState("Win", 1.1f)
        .Position(model, {{0.2f, {}}, {0.5f, kUp * 0.35f, Ease::OutQuad}, {0.8f, {}, Ease::InQuad}})
        .Rotation(model, {{0.2f, {}}, {0.8f, {0, 360, 0}}})
        .Scale(model, {{0, rest}, {0.18f, flat}, {0.35f, tall}, {0.78f, rest}, {0.9f, flat}, {1.1f, rest}})
        .Loop();
    // The turn swings from -18 to 18 degrees and back with a steady tilt; equal first and last
    // keys keep the loop smooth.
    animator.AddState("Fail", 2)
        .Rotation(model, {{0, {-18, -18, 0}}, {1, {-18, 18, 0}}, {2, {-18, -18, 0}}})
        .Scale(model, {{0, {1.04f, 0.94f, 1.04f}}, {1, flat}, {2, {1.04f, 0.94f, 1.04f}}})
        .Loop();
}

ShopBallInfo PreviewBall(const SkinValue& skin) {
    // Captures a copy of the first variant, not a reference to `skin`: the builder is stored in
    // the template and can run after `ReadSkin` has returned its local.
    const auto build = [look = skin.MaterialHolders.front()](GameObject& root) {
        root.SetLayer(layer::kUiCamera);
        MeshRenderer& model = root.AddChild("Model").Add<MeshRenderer>();
        look.Dress(root, &model);
        auto& ball = root.Add<NewShopBall>();
        ball.meshRenderer = model;
        ball.animator = root.Add<Animator>();
        AnimatePreview(*ball.animator, model.transform);
    };
    const ShopTransforms pose{.Rotation = ShowingTurn(skin)};
    // The same turn as `pose`, but raised by 0.1 and a tenth larger.
    const ShopTransforms alone{{0, 0.1f, 0}, pose.Rotation, Vec3{1.1f}};
    return {{"ShopBall_" + skin.itemID, build}, pose, pose, alone, alone, true};
}

/// The first variant in front of two others.
Sprite Picture(const SkinValue& skin) {
    // Position and scale for each point; the first has the lowest z and the largest scale, which
    // puts it in front.
    constexpr std::pair<Vec3, float> kPlaces[kPreviewPoints] = {
        {{-0.13f, -0.18f, -0.6f}, 1.06f}, {{0.5f, 0.52f, 0.9f}, 0.82f}, {{0.68f, -0.58f, 0.4f}, 0.5f}};
    // Custom shapes are drawn a little smaller, so the front one gets 1.06 * 0.88, about 0.93.
    const float fit = skin.isCustom ? 0.88f : 1;
    Portrait portrait;
    for (size_t point = 0; point < kPreviewPoints; ++point) {
        // Needs `kPreviewPoints` indexes, each within `MaterialHolders`; `ReadSkin` guarantees
        // both.
        const MaterialHolder& look = skin.MaterialHolders[size_t(skin.previewBallIndexes[point])];
        const auto [position, scale] = kPlaces[point];
        portrait.models.push_back(
            {look.meshes[0], look.MaterialsByObject[0], position, ShowingTurn(skin), scale * fit});
    }
    return Texture::FromPortrait(std::move(portrait), 320);
}

SkinValue ReadSkin(const Json& json) {
    json.AllowOnly({"id", "name", "tier", "unlockLevel", "motion", "skills", "oldShop", "look", "variants"});
    SkinValue skin;
    skin.itemID = skin.saveKey = json.Require<std::string>("id");
    skin.skinName = json.Require<std::string>("name");
    skin.tier = json.Require<std::string>("tier");
    skin.unlockLevel = json.Require<int>("unlockLevel");
    ReadSkills(json["skills"], skin);
    skin.onlyNewShopSkin = !json.Has("oldShop");
    ReadBonuses(json["oldShop"], skin);

    const std::string motion = json.Get("motion", "ball");
    // Checked before `MainBall`, which would take any other word for a car.
    if (motion != "ball" && motion != "wheel" && motion != "car") json["motion"].Fail("expected ball, wheel or car");
    skin.isCustom = motion != "ball";
    skin.MainBall = MainBall(skin.itemID, motion);
    skin.MaterialHolders = ReadVariants(json);
    // Wraps around when there are fewer variants than points: two variants give 0, 1, 0, and a
    // single one gives 0, 0, 0.
    for (int point = 0; point < kPreviewPoints; ++point)
        skin.previewBallIndexes.push_back(point % int(skin.MaterialHolders.size()));
    skin.shopBallInfos = {PreviewBall(skin)};
    skin.itemImage = skin.previewSprite = Picture(skin);
    return skin;
}

void SetStateMaterials(SkinContainer& skins) {
    const Color jelly = Color::Hex(0x7BE83C);
    skins.jelloMat = MakeMaterial(look::Glossy(jelly, Pattern::Spots, Color::Hex(0xD4FF8A), Color::Hex(0xA5F55C)));
    skins.jelloNoNoiseMat = MakeMaterial(look::Glossy(jelly));
    skins.lavaMat =
        MakeMaterial(look::Glossy(Color::Hex(0xD9341C), Pattern::Lava, Color::Hex(0xFF8A1E), Color::Hex(0xFFE95C)));
    skins.magnetMat =
        MakeMaterial(look::Glossy(Color::Hex(0xFF3B4E), Pattern::Stripes, Color::Hex(0xDCE6F5), {}, 0.6f));
    skins.magnetMat->metallic = 0.6f;
}

}  // namespace

// Appends to `skinValues` without clearing it, so a second call would add every skin again. If an
// entry fails, those before it stay in the container.
void InstallSkins() {
    SkinContainer& skins = SkinContainer::Instance();
    SetStateMaterials(skins);
    try {
        const Json catalogue = Json::Parse(ReadAsset(kCatalogue));
        for (const Json& skin : catalogue.At("skins").Items()) skins.skinValues.push_back(ReadSkin(skin));
    } catch (const FormatError& error) {
        // The inner message names the field but not the asset, so the path is added here; other
        // kinds of exception pass through unchanged.
        throw FormatError(std::string(kCatalogue) + ": " + error.what());
    }
}

}  // namespace vorrkal
