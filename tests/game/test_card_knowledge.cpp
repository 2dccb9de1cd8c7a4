// What the computer players know of the cards: which moves make a card known,
// and that a known card is followed wherever it goes.
#include <gtest/gtest.h>

#include "rules/untCardKnowledge.h"
#include "engine/untProgramState.h"

namespace {

class CardKnowledgeUpdates : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(CardKnowledgeUpdates, ResetForgetsEveryCard)
{
    CardKnowledge[0] = hDeck;
    CardKnowledge[35] = hLeft;
    ResetKnowledge();
    for (int c = 0; c < CardCount; ++c)
        EXPECT_EQ(CardKnowledge[c], Unknown) << "card " << c;
}

TEST_F(CardKnowledgeUpdates, AnUnseenCardStaysUnknownUntilItReachesTheTable)
{
    for (std::uint8_t dest : {hHuman, hLeft, hRight, hDeck, hDiscard}) {
        RecordCardMove(4, dest);
        EXPECT_EQ(CardKnowledge[4], Unknown) << "moved unseen into holder " << int(dest);
    }
    RecordCardMove(4, hTable);
    EXPECT_EQ(CardKnowledge[4], hTable);
}

TEST_F(CardKnowledgeUpdates, AKnownCardIsFollowedIntoEveryHolder)
{
    CardKnowledge[30] = hDeck;  // the trump card, seen by everybody
    for (std::uint8_t dest : {hRight, hTable, hLeft, hDiscard, hHuman}) {
        RecordCardMove(30, dest);
        EXPECT_EQ(CardKnowledge[30], dest);
    }
    for (int c = 0; c < CardCount; ++c) {
        if (c != 30) {
            EXPECT_EQ(CardKnowledge[c], Unknown) << "only the moved card changes, not card " << c;
        }
    }
}

}  // namespace
