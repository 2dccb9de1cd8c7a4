// The list of areas to repaint and the repaint of the table picture.
#include <gtest/gtest.h>

#include "engine/untProgramState.h"
#include "ui/untCardImages.h"
#include "ui/untTablePicture.h"

namespace {

// Reads the list as one-based: slot 0 of DirtyRects is skipped and the next DirtyCount slots are
// the entries, so a count of 2 yields DirtyRects[1] and DirtyRects[2].
std::vector<TRect> Entries(const TTablePicture& picture)
{
    return std::vector<TRect>(picture.DirtyRects.begin() + 1, picture.DirtyRects.begin() + 1 + picture.DirtyCount);
}

class DirtyList : public ::testing::Test {
protected:
    TTablePicture picture;
    void SetUp() override
    {
        ResetProgramState();
        // The picture is 592 by 357, which is the one rectangle a full repaint shows in the
        // overflow test.
        picture.Create(592, 357);
        // Each test starts with no full repaint pending, so the list itself decides what is shown.
        picture.FullRedraw = false;
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(DirtyList, MergesOnlyWithTheLatestOverlappingEntries)
{
    struct Case {
        std::vector<TRect> added;
        std::vector<TRect> entries;
    };
    // Rectangles that only touch stay apart. A new rectangle merges only if it overlaps the latest
    // entry, and the union then keeps merging backwards. {5,5,25,25} meets {20,20,30,30}, and
    // their union {5,5,30,30} meets {0,0,10,10}, giving {0,0,30,30}. Behind a non-overlapping
    // latest entry, {5,5,15,15} is appended even though it meets the first entry.
    const Case cases[] = {
        {{{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
        {{{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},  // touching only
        {{{0, 0, 10, 10}, {50, 50, 60, 60}, {5, 5, 15, 15}}, {{0, 0, 10, 10}, {50, 50, 60, 60}, {5, 5, 15, 15}}},
        {{{0, 0, 10, 10}, {20, 20, 30, 30}, {5, 5, 25, 25}}, {{0, 0, 30, 30}}},
    };
    for (const Case& c : cases) {
        // Setting the count to zero empties the list between cases.
        picture.DirtyCount = 0;
        for (const TRect& r : c.added)
            picture.AddDirtyRect(r);
        EXPECT_EQ(Entries(picture), c.entries);
        EXPECT_FALSE(picture.FullRedraw);
    }
}

TEST_F(DirtyList, TheEleventhAreaTurnsIntoOneFullRepaint)
{
    // These are ten rectangles, each 10 wide and 20 apart, so none overlaps another and the list
    // fills to ten entries.
    for (int i = 0; i < 10; ++i)
        picture.AddDirtyRect({i * 20, 0, i * 20 + 10, 10});
    EXPECT_EQ(picture.DirtyCount, 10);
    EXPECT_FALSE(picture.FullRedraw);
    // An eleventh separate area does not fit, so a full repaint is requested instead.
    picture.AddDirtyRect({300, 300, 310, 310});
    EXPECT_TRUE(picture.FullRedraw);
    picture.AddDirtyRect({400, 300, 410, 310});
    EXPECT_EQ(picture.DirtyCount, 10) << "nothing is recorded while a full repaint is due";

    std::array<QImage, CardCount> images;
    std::vector<TRect> shown;
    picture.FlushTable(128, images, [&](const TRect& r) { shown.push_back(r); });
    EXPECT_EQ(shown, (std::vector<TRect>{{0, 0, 592, 357}}));
    EXPECT_EQ(picture.DirtyCount, 0);
    EXPECT_FALSE(picture.FullRedraw);
    shown.clear();
    // The first flush emptied the list and cleared the flag, so this flush calls the callback not
    // at all.
    picture.FlushTable(128, images, [&](const TRect& r) { shown.push_back(r); });
    EXPECT_TRUE(shown.empty()) << "an empty list shows nothing";
}

TEST_F(DirtyList, RepaintDrawsShownCardsInPaintingOrderAndOnlyInTheArea)
{
    std::array<QImage, CardCount> images;
    // Each card image's red channel holds the card's index, so the red value of a table pixel
    // tells which card was drawn there.
    for (int c = 0; c < CardCount; ++c) {
        images[c] = QImage(71, 96, QImage::Format_ARGB32);
        images[c].fill(qRgb(c, 100, 200));
    }
    // Card 3 covers x 10..81 and card 7 covers x 40..111, so x = 50 lies under both and x = 100
    // lies under card 7 only. Card 9 alone covers x = 150.
    CardSprites[3] = {sfShown, {10, 10, 81, 106}};
    CardSprites[7] = {sfShown, {40, 10, 111, 106}};
    CardSprites[9] = {0, {100, 10, 171, 106}};  // not shown
    // Card 3 is painted after card 7.
    std::swap(DrawOrder[3], DrawOrder[7]);
    // The area spans x 0..200, so x = 300 lies outside it and must keep its earlier colour.
    picture.AddDirtyRect({0, 0, 200, 120});
    std::vector<TRect> shown;
    picture.FlushTable(128, images, [&](const TRect& r) { shown.push_back(r); });
    ASSERT_EQ(shown.size(), 1u);
    const QImage& table = picture.TableImage;
    EXPECT_EQ(table.pixel(50, 50), qRgb(3, 100, 200)) << "the later card in the order covers the other";
    EXPECT_EQ(table.pixel(100, 50), qRgb(7, 100, 200));
    EXPECT_EQ(table.pixel(150, 50), qRgb(128, 0, 0)) << "a card that is not shown is never drawn";
    EXPECT_EQ(table.pixel(300, 50), qRgb(0, 0, 0)) << "outside the area nothing is painted";
}

}  // namespace
