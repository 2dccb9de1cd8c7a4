// What a click of the human means on each spot in each state: the one table
// the cursor, the click, the hover clicks and the simulator's mouse all use.
#include <gtest/gtest.h>

#include <string>

#include "engine/untGame.h"

namespace {

std::string Name(TClick click)
{
    switch (click) {
    case TClick::None:
        return "None";
    case TClick::Refused:
        return "Refused";
    case TClick::PlayCard:
        return "PlayCard";
    case TClick::Pass:
        return "Pass";
    case TClick::GiveUp:
        return "GiveUp";
    case TClick::Take:
        return "Take";
    case TClick::Discard:
        return "Discard";
    }
    return "?";
}

struct TCase {
    TGameState State;
    bool Attacks, Defends;
    int Position;  // in the human's hand, -1 none
    int Area;
    bool OverCard;
    TClick Meaning;
};

TEST(ClickMeaning, EverySpotInEveryState)
{
    using enum TClick;
    const TCase cases[] = {
        // Attacking or throwing in: his card plays, a pile passes.
        {gsAttack, true, false, 2, hHuman, true, PlayCard},
        {gsAttack, true, false, -1, hDeck, false, Pass},
        {gsAttack, true, false, -1, hDiscard, true, Pass},
        {gsAttack, true, false, -1, hTable, true, Refused},
        {gsAttack, true, false, -1, hNone, false, Refused},
        {gsThrowIn, true, false, 0, hTable, true, PlayCard},  // his card reaching into the table
        {gsThrowIn, true, false, -1, hDeck, false, Pass},
        {gsThrowIn, true, false, 3, hDeck, true, PlayCard},   // the card wins over the pile under it
        {gsAttack, false, true, 2, hHuman, true, None},       // another seat attacks him
        // Defending: his card covers, a card of the table gives up.
        {gsDefend, false, true, 1, hHuman, true, PlayCard},
        {gsDefend, false, true, -1, hTable, true, GiveUp},
        {gsDefend, false, true, -1, hTable, false, Refused},  // the table's bare cloth
        {gsDefend, false, true, -1, hDeck, false, Refused},
        {gsDefend, true, false, -1, hTable, true, None},
        // Every attack covered: the area alone decides.
        {gsDecide, false, true, -1, hTable, true, Take},
        {gsDecide, false, true, 4, hTable, true, Take},
        {gsDecide, false, true, -1, hDeck, false, Discard},
        {gsDecide, false, true, -1, hDiscard, true, Discard},
        {gsDecide, false, true, 4, hHuman, true, Refused},
        {gsDecide, false, true, -1, hTable, false, Refused},
        {gsDecide, true, false, -1, hDeck, false, None},
        // Outside a bout in play nothing is heard.
        {gsTake, false, true, -1, hTable, true, None},
        {gsOver, true, true, 0, hHuman, true, None},
        {gsNewBout, true, false, -1, hDeck, false, None},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Name(ClickMeaning(c.State, c.Attacks, c.Defends, c.Position, c.Area, c.OverCard)), Name(c.Meaning))
            << GameStateName(c.State) << (c.Attacks ? " attacking" : "") << (c.Defends ? " defending" : "")
            << ", hand position " << c.Position << ", area " << c.Area << (c.OverCard ? ", over a card" : "");
}

}  // namespace
