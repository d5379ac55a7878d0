/*
 * Builds chain barriers that stretch across a wide road between two posts. AddChain does the
 * shared work for a wall component that its caller has already put on the root: it hangs two half
 * chains, solid boards, a lock with a counter and a trigger for the crowd, and stores them in the
 * wall's fields. The moving parts are also listed as riders of one ChainSag. The left half has to
 * exist before the lock, whose spring is fastened to it. AddChainWall builds on AddChain and
 * AddLevelEndWall on AddChainWall, while AddChainItems registers the two walls that have ids.
 */
#include "content/items/ChainItems.h"

#include "content/art/Colliders.h"
#include "content/art/Particles.h"
#include "content/items/Catalogue.h"
#include "content/ui/Elements.h"
#include "level/chain/ChainSag.h"
#include "level/chain/DynamicChainWall.h"
#include "roads/finish/LevelEndCollider.h"
#include "session/Layers.h"

namespace vorrkal {
namespace {

using namespace theme;

constexpr float kHalfWidth = kRoadWidth / 2;
constexpr int kLinksPerSide = 4, kBoardCount = 6;
// With a road of 12.5 and four links a side, a link is 6.25 / 4 = 1.5625 long.
constexpr float kLinkLength = kHalfWidth / kLinksPerSide;
constexpr float kLinkHeight = 1.25f;  ///< Of a link's middle, between its two strands.
constexpr float kPostX = kHalfWidth + 0.45f;
constexpr Vec3 kLockPosition{0, 1.75f, 0};

/// A length of both strands: a ring seen from the front, and half of one seen from the edge at each end.
MeshPtr LinkMesh() {
    static const MeshPtr link = [] {
        std::vector<Vec2> tube;
        // Ten points at steps of 40 degrees go once round the tube, the last repeating the first,
        // so that the lathed ring is closed.
        for (int i = 0; i <= 9; ++i)
            tube.push_back(Vec2{0.36f, 0} + Vec2(AngleAxis(40.f * float(i), kForward) * kRight) * 0.135f);
        const MeshPtr ring = mesh::Lathe(tube, 12);
        std::vector<mesh::Piece> rings;
        for (const float y : {-0.6f, 0.6f}) {
            rings.push_back({ring, kWhite, {0, y, 0}, {90, 0, 0}, {1.3f, 1.1f, 1}});
            // Each end piece is centred on the link's end at x = ±0.78 and reaches in to 0.36,
            // inside the ring's outer edge at 0.64. Neighbouring links put theirs in the same
            // place, so the strand has no gaps.
            for (const float side : {-1.f, 1.f})
                rings.push_back(
                    {mesh::Lathe(
                         {{0, -0.42f}, {0.15f, -0.34f}, {0.17f, -0.2f}, {0.17f, 0.2f}, {0.15f, 0.34f}, {0, 0.42f}}, 8),
                     Color::Hex(0xDDDDEE),
                     {side * kLinkLength / 2, y, 0},
                     {0, 0, 90},
                     {1, 1, 1.9f}});
        }
        return mesh::Combine(rings);
    }();
    return link;
}

// Counts outwards from the middle of the road: with a side of 1, link 0 is centred at 0.78 and
// link 3 at 5.47.
float LinkX(float side, int fromMiddle) { return side * (float(fromMiddle) + 0.5f) * kLinkLength; }

MeshPtr WholeChainMesh() {
    std::vector<mesh::Piece> links;
    // Negative counts with a side of 1 give the left half: -4 lands at -5.47, where AddHalfChain
    // puts its outermost left link. The single mesh therefore matches the chain made of separate
    // links.
    for (int i = -kLinksPerSide; i < kLinksPerSide; ++i)
        links.push_back({LinkMesh(), kWhite, {LinkX(1, i), kLinkHeight, 0}});
    return mesh::Combine(links);
}

MeshPtr PostsMesh() {
    static const MeshPtr posts = [] {
        std::vector<mesh::Piece> parts;
        for (const float x : {-kPostX, kPostX}) {
            parts.push_back({mesh::Cylinder(0.6f, 3.2f, 0.15f), kWhite, {x, 1, 0}});
            parts.push_back({mesh::Cylinder(0.72f, 0.5f, 0.2f), kNavy, {x, 2.6f, 0}});
        }
        return mesh::Combine(parts);
    }();
    return posts;
}

MeshPtr LockMesh() {
    static const MeshPtr lock = mesh::Combine({{mesh::RoundedBox({3.3f, 2.3f, 0.8f}, 0.4f), kGold},
                                               {mesh::RoundedBox({2.8f, 1.8f, 0.9f}, 0.3f), kNavy},
                                               {mesh::Torus(0.85f, 0.22f), kSilver, {0, 1.15f, 0}, {90, 0, 0}}});
    return lock;
}

/// From the post inwards; returns the last link. Links have no colliders: the boards hold the balls, and once the chain
/// has snapped its pieces are to clear the road at once.
Rigidbody& AddHalfChain(ChainWallBase& wall, ChainSag& sag, const MaterialPtr& material, float side) {
    for (int i = kLinksPerSide - 1; i >= 0; --i) {
        auto& link = AddModel(sag.gameObject, "Link", LinkMesh(), material, {{LinkX(side, i), kLinkHeight, 0}});
        wall.renderers.emplace_back(link);
        // Kinematic, so neither gravity nor a ball moves a link while it stays that way.
        wall.bodies.emplace_back(link.gameObject.Add<Rigidbody>(BodySettings{.mass = 3, .isKinematic = true}));
        sag.riders.emplace_back(link.transform);
    }
    // The loop ends at link 0, so the newest body is the one next to the middle.
    return *wall.bodies.back();
}

BoxCollider& AddBarrier(GameObject& parent, float width, Vec3 position) {
    BoxCollider& box = AddSolidBox(parent, "Barrier", {width, 6, 2}, {position});
    // The box is 2 deep, so this shift puts its near face at z = -0.3 and its far face at 1.7.
    // Balls stop just before the chain, and most of the thickness lies behind it.
    box.SetCenter(kForward * 0.7f);
    box.material = {.friction = 0, .bounceCombine = Combine::Multiply};
    box.gameObject.SetLayer(layer::kChain);
    return box;
}

void AddLock(ChainWallBase& wall, ChainSag& sag) {
    GameObject& lock = AddChild(wall.gameObject, "Lock", {kLockPosition});
    wall.targetBody = lock.Add<Rigidbody>(BodySettings{.isKinematic = true});
    // The joint sits on the innermost left link, so wall.leftBody must be set before this runs. It
    // starts switched off, leaving the link and the lock unconnected.
    wall.targetJoint = wall.leftBody->gameObject.Add<SpringJoint>(wall.targetBody.Get());
    wall.targetJoint->SetEnabled(false);
    GameObject& face = AddModel(lock, "Face", LockMesh(), kWhite, {{0, 0.35f, -0.35f}, {14, 0, 0}}).gameObject;
    wall.countText = kit::AddWorldLabel(face, "", 1.9f, {0, 0.05f, -0.5f});
    wall.countText->box = {2.5f, 0};
    sag.riders.emplace_back(lock.transform);

    wall.explosionPoint = AddChild(lock, "ExplosionPoint", {{0, -0.5f, -0.6f}}).transform;
    wall.OnChainValueChanged.Subscribe(face, [&face] {
        // A new count can come before the last bounce is over. Ending that tween first keeps two
        // of them from setting the scale at once.
        tween::Kill(face.transform);
        face.transform.SetLocalScale(1.22f);
        tween::Scale(face, face.transform, 1, 0.18f);
    });
    wall.onSnapped.Subscribe(wall, [&wall, &lock] {
        // The burst hangs from the wall and not from the lock, and takes the lock's position at
        // the moment of the snap, wherever the sag has carried it.
        GameObject& burst = AddChild(wall.gameObject, "Burst", {lock.transform.LocalPosition(), {}, Vec3{2.2f}});
        for (const ParticleSettings& layer :
             {fx::Debris({kGold, kNavy, kSilver}, 18), fx::Stars(kYellow), fx::Flash(kWhite, 3)})
            AddParticles(burst, "Layer", layer);
    });
}

ChainSag& AddChain(ChainWallBase& wall) {
    GameObject& root = wall.gameObject;
    AddModel(root, "Posts", PostsMesh(), kWhite);
    auto& sag = root.AddChild("Chain").Add<ChainSag>();
    sag.wall = wall;
    const MaterialPtr material = MakeMaterial(look::Glossy(kSilver));
    wall.leftBody = AddHalfChain(wall, sag, material, -1);
    wall.rightBody = AddHalfChain(wall, sag, material, 1);
    for (int i = 0; i < kBoardCount; ++i) {
        constexpr float kWidth = kRoadWidth / kBoardCount;
        // Boards are spaced 2.08 apart but are 2.71 wide, so neighbours overlap by 0.62 and leave
        // no slit when they move separately. The outer ones reach 0.31 past the road's edges.
        const BoxCollider& board =
            AddBarrier(sag.gameObject, kWidth * 1.3f, {(float(i) + 0.5f) * kWidth - kHalfWidth, 1, 0});
        sag.boards.emplace_back(board.gameObject);
        sag.riders.emplace_back(board.transform);
    }
    AddLock(wall, sag);

    // It goes with the chain's middle, and grows backwards from there over the crowd.
    GameObject& middle = root.AddChild("Middle");
    sag.riders.emplace_back(middle.transform);
    wall.colliderRoot = middle.AddChild("Crowd").transform;
    // The far face lies on the origin of colliderRoot, so stretching that along z moves only the
    // near face, towards the arriving balls.
    wall.collider = AddTriggerBox(wall.colliderRoot->gameObject, "Counter", {kRoadWidth, 5, 1}, {{0, 1, -0.5f}});
    wall.revivePoint = AddChild(root, "RevivePoint", {{0, 0.5f, -12}}).transform;
    return sag;
}

void BuildDynamicChainWall(GameObject& root) {
    auto& wall = root.Add<DynamicChainWall>();
    wall.colors = {kPink, kPurple, kBlue, kTeal};
    AddChain(wall);
}

}  // namespace

ChainWall& AddChainWall(GameObject& root, Gradient colors) {
    auto& wall = root.Add<ChainWall>();
    wall.gradient = std::move(colors);
    // This is the "Chain" child with the links and boards. The posts, the lock and the crowd
    // trigger hang from the root, so switching this object off leaves them on.
    wall.realChainParent = AddChain(wall).gameObject;
    return wall;
}

ChainWall& AddLevelEndWall(GameObject& root, Gradient colors) {
    ChainWall& wall = AddChainWall(root, std::move(colors));
    wall.isLevelEnd = true;
    wall.levelEndBallGradient = {{kGold}};
    wall.leftSide = AddChild(root, "LeftSide", {{-kPostX, 1.5f, 0}, {0, 180, 0}}).transform;
    wall.showRealChainCollider = AddTriggerBox(root, "Approach", {kRoadWidth, 8, 12}, {{0, 1, -6}});
    wall.realChainParent->SetActive(false);
    // Longer than the finish waits before it stops the balls and has them claimed.
    wall.realChainParent->Get<ChainSag>().heaveSeconds = 3;

    // Stands in for the links while the real chain is off. It joins the same list of renderers as
    // they do.
    auto& likeness = AddModel(root, "FakeChain", WholeChainMesh(), kSilver);
    wall.fakeChainParent = likeness.gameObject;
    wall.renderers.emplace_back(likeness);

    auto& backstop = root.Add<LevelEndCollider>();
    backstop.chainwall = wall;
    // With the shift in AddBarrier this box spans z = 3.3 to 5.3, well behind the boards.
    backstop.boxCollider = AddBarrier(root, kRoadWidth, {0, 1, 3.6f});
    return wall;
}

void AddChainItems() {
    const auto buildChainWall = [](GameObject& root) { AddChainWall(root, {{Color::Hex(0x6B76B8), kPink, kRed}}); };
    AddItem(110, "chain-wall", buildChainWall, {.feature = "chain_wall"});
    AddItem(111, "dynamic-chain-wall", BuildDynamicChainWall, {.feature = "dynamic_chain_wall"});
}

}  // namespace vorrkal
