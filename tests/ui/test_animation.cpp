// Card placement, moves, the selection jump and turns, frame by frame.
#include <gtest/gtest.h>

#include "engine/untProgramState.h"
#include "base/untOptions.h"
#include "ui/untAnimation.h"

namespace {

// The animator draws into the picture and reports through two callbacks; the fixture counts them
// in rebuilt and timerStarts, so a test can see whether anything had to be redrawn.
class Animation : public ::testing::Test {
protected:
    TTablePicture picture;
    int rebuilt = 0;
    int timerStarts = 0;
    // Members are built in the order they are declared, so picture, rebuilt and timerStarts
    // already exist when the animator is built with a reference to picture and lambdas that
    // capture this.
    TCardAnimator animator{picture, [this](int) { ++rebuilt; }, [this] { ++timerStarts; }};

    void SetUp() override
    {
        // Tests change shared settings such as AnimateMoving and mIntTrans, so the state is reset
        // both before and after each test to keep one test's choices out of the next.
        ResetProgramState();
        picture.Create(592, 357);
        picture.FullRedraw = false;
    }
    void TearDown() override { ResetProgramState(); }
    // A card-sized rectangle, 71 x 96, with its top left corner at x, y; for example, At(10, 20)
    // is {10, 20, 81, 116}.
    static TRect At(int x, int y) { return {x, y, x + 71, y + 96}; }
    // Counts the frames that still had work to do. A card that is already still gives 0, and the
    // cap of 1000 stops a stuck animation from looping forever.
    int FramesUntilStill()
    {
        int frames = 0;
        while (animator.Frame() && frames < 1000)
            ++frames;
        return frames;
    }
};

// The card had no place before, so there is nothing to move from or turn, and it appears at once.
TEST_F(Animation, TheFirstPlacementShowsTheCardAtOnce)
{
    animator.SetCardPlace(5, sfShown | sfFaceDown, At(10, 20), hDeck);
    EXPECT_EQ(CardSprites[5].Place, At(10, 20));
    EXPECT_EQ(CardSprites[5].Flags, sfShown | sfFaceDown) << "no move, no turn";
    EXPECT_EQ(CardSprites[5].Holder, hDeck);
    EXPECT_FALSE(animator.Busy());

    // The same place and flags again change nothing but the holder.
    rebuilt = 0;
    // Only the holder differs from the last call, so the rebuild callback is not called.
    animator.SetCardPlace(5, sfShown | sfFaceDown, At(10, 20), hLeft);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(CardSprites[5].Holder, hLeft);
}

TEST_F(Animation, MovesTakeTheirDistanceAtTheSetSpeedInWholeFrames)
{
    struct Case {
        int dx, dy, frames;
    };
    // 400 px/s at 40 ms a frame: 16 px a frame.
    const Case cases[] = {{400, 0, 25}, {0, 9, 0}, {30, 40, 3}, {-160, 0, 10}};
    for (const Case& c : cases) {
        // The reset makes the first SetCardPlace below a first placement again, so the card starts
        // still at its starting point.
        ResetCardState();
        animator.SetCardPlace(1, sfShown, At(200, 100), hNone);
        animator.SetCardPlace(1, sfShown, At(200 + c.dx, 100 + c.dy), hNone);
        EXPECT_EQ(FramesUntilStill(), c.frames) << c.dx << "," << c.dy;
        EXPECT_EQ(CardSprites[1].Place, At(200 + c.dx, 100 + c.dy));
        EXPECT_FALSE(CardSprites[1].Flags & sfMoving);
    }
}

TEST_F(Animation, WithoutMoveAnimationACardArrivesInOneFrame)
{
    // With moves not animated, even a 400 px move is finished by the first frame.
    AnimateMoving = false;
    animator.SetCardPlace(1, sfShown, At(0, 0), hNone);
    animator.SetCardPlace(1, sfShown, At(400, 0), hNone);
    EXPECT_EQ(FramesUntilStill(), 1);
    EXPECT_EQ(CardSprites[1].Place, At(400, 0));
}

TEST_F(Animation, TheSelectionJumpGoesUpAndComesBackInThreeFrames)
{
    animator.SetCardPlace(2, sfShown, At(100, 250), hHuman);
    // Asking for the lifted place starts a jump of two steps rather than a move to 95, 210. The
    // frames below pass through the listed corners and end at the old place, and sfLifted is
    // cleared at the end.
    animator.SetCardPlace(2, sfShown | sfLifted, At(95, 210), hNone);
    EXPECT_EQ(CardSprites[2].Steps, 2);
    const std::pair<int, int> corners[] = {{98, 230}, {97, 230}, {100, 250}};
    for (const auto& [x, y] : corners) {
        ASSERT_TRUE(animator.Frame());
        EXPECT_EQ(CardSprites[2].Place.Left, x);
        EXPECT_EQ(CardSprites[2].Place.Top, y);
    }
    EXPECT_FALSE(animator.Frame());
    EXPECT_EQ(CardSprites[2].Flags, sfShown);
}

TEST_F(Animation, ATurnChangesTheFaceHalfway)
{
    struct Case {
        int intTrans;
        bool animated;
        int frames, faceChangesIn;
    };
    // When the turn is animated it takes mIntTrans frames and the face changes at frame mIntTrans
    // / 2, at least 1. So 12 gives frame 6 and 3 gives frame 1. When it is not animated, the turn
    // takes a single frame.
    const Case cases[] = {{12, true, 12, 6}, {3, true, 3, 1}, {1, true, 1, 1}, {12, false, 1, 1}};
    for (const Case& c : cases) {
        ResetCardState();
        mIntTrans = c.intTrans;
        AnimatePerevorot = c.animated;
        animator.SetCardPlace(4, sfShown | sfFaceDown, At(50, 50), hNone);
        animator.SetCardPlace(4, sfShown, At(50, 50), hNone);
        // Right after the call the card still shows its old face; the flag only flips partway
        // through the frames.
        EXPECT_TRUE(CardSprites[4].Flags & sfFaceDown) << "the old face shows until halfway";
        int frame = 0, changedIn = 0;
        while (animator.Frame()) {
            ++frame;
            if (!changedIn && !(CardSprites[4].Flags & sfFaceDown))
                changedIn = frame;
        }
        EXPECT_EQ(frame, c.frames) << c.intTrans << c.animated;
        EXPECT_EQ(changedIn, c.faceChangesIn) << c.intTrans << c.animated;
        EXPECT_EQ(CardSprites[4].Flags, sfShown);
    }
}

// A card with no sfShown is not drawn, so it takes its new place at once and no animation is
// started. Showing it again at that same place starts nothing either.
TEST_F(Animation, ACardNotShownMovesAtOnceAndStartsNothing)
{
    animator.SetCardPlace(6, sfShown, At(0, 0), hNone);
    animator.SetCardPlace(6, 0, At(300, 100), hNone);
    EXPECT_EQ(CardSprites[6].Place, At(300, 100));
    EXPECT_EQ(CardSprites[6].Flags, 0);
    EXPECT_FALSE(animator.Busy());
    animator.SetCardPlace(6, sfShown, At(300, 100), hNone);
    EXPECT_EQ(CardSprites[6].Flags, sfShown);
    EXPECT_FALSE(animator.Busy());
}

TEST_F(Animation, AMovingCardRecordsOneOrTwoAreasPerFrame)
{
    animator.SetCardPlace(8, sfShown, At(0, 0), hNone);
    animator.SetCardPlace(8, sfShown, At(400, 0), hNone);
    // The count is cleared so that only the areas recorded by the next frame are checked.
    picture.DirtyCount = 0;
    animator.Frame();
    ASSERT_EQ(picture.DirtyCount, 1);
    // The first frame moves the card 16 px, from {0,0,71,96} to {16,0,87,96}, and one rectangle
    // covers both places. The first rectangle recorded is read at index 1.
    EXPECT_EQ(picture.DirtyRects[1], (TRect{0, 0, 87, 96})) << "the union of the old and the new place";
}

}  // namespace
