/*
 * Plays a generated clip on an image and checks which frame is shown, how often the end is
 * reported and how often frames are made. The fixture ties the parts together: the player writes
 * to the image, the clip counts each frame it makes, and the event counts the ends. Playing starts
 * without a call to Play().
 */
#include "engine/video/ClipPlayer.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// Six frames at 10 a second; each is one pixel whose red is its number, and each is counted as it is made.
struct ClipPlayers : support::AppTest {
    ClipPlayers() {
        player.target = image;
        player.clip = std::make_shared<VideoClip>("count", 6, 10.f, [this](int frame) {
            ++made;
            Bitmap bitmap(1, 1);
            bitmap.rgba[0] = uint8_t(frame);
            return bitmap;
        });
        player.loopPointReached.Subscribe(image, [this](ClipPlayer&) { ++ends; });
    }
    int Shown() const {
        // Gives -1 unless the image really shows the texture of the player's current frame. The
        // comparison relies on Frame() handing back the same texture each time.
        return image.sprite.texture == player.clip->Frame(player.FrameIndex()) ? player.FrameIndex() : -1;
    }

    // The constructor's body uses all of these, and image and player are added to object, so
    // object has to be declared first.
    GameObject& object = GameObject::Create("Player");
    Image& image = object.Add<Image>();
    ClipPlayer& player = object.Add<ClipPlayer>();
    int made = 0, ends = 0;
};

TEST_F(ClipPlayers, PlaysOnceInRealTimeAndStopsOnTheLastFrame) {
    Time::SetScale(0);
    RunSeconds(0.35);
    // 0.35 seconds at 10 frames a second is 3.5, so frame 3 is showing, although the game's time
    // stands still.
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(ends, 0);
    RunSeconds(1);
    EXPECT_EQ(Shown(), 5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(made, 6) << "a frame shown twice is made once";

    player.Play();
    EXPECT_EQ(Shown(), 0) << "a clip played again after its end starts over";
}

TEST_F(ClipPlayers, ALoopingClipStartsOverAndPauseHoldsTheFrame) {
    player.isLooping = true;
    RunSeconds(1.35);
    // 13 whole frames have passed, and 13 modulo 6 is 1. The end was passed twice, at 0.6 and 1.2
    // seconds.
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player.IsPlaying());

    player.Pause();
    RunSeconds(1);
    EXPECT_EQ(Shown(), 1);
    player.Stop();
    EXPECT_EQ(Shown(), 0);
}

TEST(VideoClips, ARateNotAboveZeroAndAnEmptyListStillGiveAClip) {
    // An empty list becomes a single frame of one pixel, a rate of -2 becomes 30, and an index
    // beyond the end still gives a frame.
    const VideoClipPtr clip = VideoClip::FromFrames("none", {}, -2);
    EXPECT_EQ(clip->FrameCount(), 1);
    EXPECT_FLOAT_EQ(clip->FramesPerSecond(), 30);
    EXPECT_EQ(clip->Frame(7)->Size(), Vec2(1, 1));
}

}  // namespace
