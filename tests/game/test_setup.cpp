// Setting a game up: the shuffle into a chosen deck, the opening deal in
// portions, the refills, and the three ways the first attacker is found.
#include "EngineFixture.h"
#include "base/untSound.h"

namespace {

using GameSetup = EngineTest;

// Trumps are hearts (the bottom card is the ace of hearts); the left player
// holds the lowest trump, the six.
const std::array<std::vector<TCard>, 3> LeftHoldsTheSixOfTrumps{{
    {0, 1, 2, 9, 10, 11},
    {27, 3, 4, 12, 13, 18},
    {28, 5, 6, 14, 15, 19},
}};

// Takes its argument by value and sorts the copy, so a hand can be compared without regard to the
// order in which it was dealt.
std::vector<TCard> Sorted(std::vector<TCard> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Joins the three hands in seat order. Together with Others, this builds a deck whose deal gives
// each seat exactly the listed hand.
std::vector<TCard> AllDealt(const std::array<std::vector<TCard>, 3>& hands)
{
    std::vector<TCard> all;
    for (const auto& hand : hands)
        all.insert(all.end(), hand.begin(), hand.end());
    return all;
}

// Setup shuffles into the fixed deck and plays the shuffle sound once. StartBout then deals three
// and three to each seat with one sound per card, and announces who leads.
TEST_F(GameSetup, OpeningDealGivesThreeAndThreeAndTheLowestTrumpLeads)
{
    std::vector<TCard> rest = Others(AllDealt(LeftHoldsTheSixOfTrumps), 35);
    FixDeck(DeckFor(LeftHoldsTheSixOfTrumps, rest));

    CardGame.Setup();
    EXPECT_TRUE(GameRunning);
    EXPECT_FALSE(table.LogoVisible);
    // Card 35 at the bottom has suit 35 / 9 = 3, which becomes the trump suit that is stored and
    // shown.
    EXPECT_EQ(TrumpSuit, 3);
    EXPECT_EQ(table.Trump, 3);
    EXPECT_EQ(Deck->Count, 36);
    EXPECT_EQ(Deck->Cards[0], 35);
    EXPECT_EQ(CardKnowledge[35], hDeck) << "everybody sees the trump card";
    EXPECT_EQ(CountEffect(efTusovka), 1);
    EXPECT_EQ(table.Status, "Начало новой игры");

    CardGame.StartBout();
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Sorted(Held(*Gamers[seat])), Sorted(LeftHoldsTheSixOfTrumps[seat])) << seat;
    // 3 seats × 6 cards = 18 dealt, so 36 - 18 = 18 remain, and the trump card is still at index
    // 0.
    EXPECT_EQ(Deck->Count, 18);
    EXPECT_EQ(Deck->Cards[0], 35);
    EXPECT_EQ(CountEffect(efRazdacha), 18);

    ASSERT_EQ(table.Messages.size(), 1u);
    EXPECT_EQ(table.Messages[0].Text, "Заходит Бивис,\rу него самый маленький козырь!");
    EXPECT_EQ(table.Messages[0].Caption, "Информация");
    EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Information);
    // Card 27 is suit 3, rank 0: the lowest trump. Because it was shown to pick the leader, every
    // seat now knows the left seat holds it.
    EXPECT_EQ(CardKnowledge[27], hLeft);
    // The shown trump went back into the hidden hand.
    EXPECT_EQ(CardSprites[27].Flags, sfShown | sfFaceDown);
    EXPECT_EQ(CardSprites[27].Place.Top, Gamers[1]->Area.Top);

    // The defender is the seat after the attacker. Leader, Attacker and Defender are all set,
    // Loser is cleared, and play waits in gsAttack.
    EXPECT_EQ(Leader, hLeft);
    EXPECT_EQ(Attacker, hLeft);
    EXPECT_EQ(Defender, hRight);
    EXPECT_EQ(Loser, NoSeat);
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(table.Status, "Бивис ходит к игроку Батхед");
    ASSERT_GE(table.DebugLines.size(), 2u);
    // Each round opens its debug block with an empty line followed by the header. The header is
    // compared after converting it back with OemToUtf8.
    EXPECT_EQ(table.DebugLines[table.DebugLines.size() - 2], "");
    EXPECT_EQ(OemToUtf8(table.DebugLines.back()), "****КОН****");
}

// Swapping hands 0 and 1 gives card 27 to the human, so the announcement uses the second person
// and hHuman leads.
TEST_F(GameSetup, TheHumanHoldingTheLowestTrumpIsToldInTheSecondPerson)
{
    // The left player's hand and the human's change places.
    const std::array<std::vector<TCard>, 3> humanHoldsIt{
        {LeftHoldsTheSixOfTrumps[1], LeftHoldsTheSixOfTrumps[0], LeftHoldsTheSixOfTrumps[2]}};
    FixDeck(DeckFor(humanHoldsIt, Others(AllDealt(humanHoldsIt), 35)));
    CardGame.Setup();
    CardGame.StartBout();
    ASSERT_EQ(table.Messages.size(), 1u);
    EXPECT_EQ(table.Messages[0].Text, "Заходишь ты,\rу тебя самый маленький козырь!");
    EXPECT_EQ(Leader, hHuman);
}

// Cards 0 to 17 are suits 0 and 1 only, and card 27 at the bottom makes suit 3 trumps, so no hand
// holds a trump. The leader is drawn at random, which is why the test checks only that it is a
// valid seat with the next seat defending.
TEST_F(GameSetup, WhenNoHandHoldsATrumpTheLeaderIsDrawnAtRandom)
{
    const std::array<std::vector<TCard>, 3> noTrumps{{
        {0, 1, 2, 9, 10, 11},
        {3, 4, 5, 12, 13, 14},
        {6, 7, 8, 15, 16, 17},
    }};
    FixDeck(DeckFor(noTrumps, Others(AllDealt(noTrumps), 27)));
    CardGame.Setup();
    CardGame.StartBout();
    ASSERT_EQ(table.Messages.size(), 1u);
    EXPECT_EQ(table.Messages[0].Text,
              "Так как ни у кого на руках козырей нет,\rзаходящий определяется случайным образом");
    EXPECT_EQ(table.Messages[0].Caption, "Внимание");
    EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_LE(Leader, 2);
    EXPECT_EQ(Attacker, Leader);
    EXPECT_EQ(Defender, (Leader + 1) % 3);
}

// The seat after the previous game's loser, (loser + 1) mod 3, leads: left (1) to right (2), right
// (2) to human (0), human (0) to left (1). With the identity deck, that seat is served first and
// takes top card 35.
TEST_F(GameSetup, AfterALossTheSeatAfterTheLoserDealsFirstAndLeads)
{
    struct Case {
        std::uint8_t loser;
        std::uint8_t leader;
        const char* text;
    };
    const Case cases[] = {
        {hLeft, hRight, "Так как проиграл Бивис -\rходить будет Батхед!"},
        {hRight, hHuman, "Так как проиграл Батхед -\rходить будет Вася!"},
        {hHuman, hLeft, "Так как проиграл Вася -\rходить будет Бивис!"},
    };
    for (const Case& c : cases) {
        // The table outlives ResetProgramState, so its recorded messages are cleared by hand. The
        // human's name is set again because the expected texts contain it.
        ResetProgramState();
        Seats[0].Name = "Вася";
        table.Messages.clear();
        // Position i holds card i, so the top of the deck is 35 and every dealt card can be traced
        // back to its place.
        std::array<TCard, CardCount> deck{};
        for (int i = 0; i < CardCount; ++i)
            deck[i] = static_cast<TCard>(i);
        FixDeck(deck);
        Loser = c.loser;
        CardGame.Setup();
        CardGame.StartBout();
        EXPECT_NE(Gamers[c.leader]->IndexOf(35), -1) << "the seat after the loser gets the top card";
        ASSERT_EQ(table.Messages.size(), 1u) << int(c.loser);
        EXPECT_EQ(table.Messages[0].Text, c.text);
        EXPECT_EQ(Leader, c.leader);
        EXPECT_EQ(Attacker, c.leader);
        EXPECT_EQ(Loser, NoSeat) << "the result is used up once the leader is chosen";
    }
}

TEST_F(GameSetup, LargerFirstPortionsLeaveASmallerSecondOne)
{
    std::array<TCard, CardCount> deck{};
    for (int i = 0; i < CardCount; ++i)
        deck[i] = static_cast<TCard>(i);
    FixDeck(deck);
    // With 4 cards in the first portion, each seat gets 6 - 4 = 2 cards in the second round.
    ZaRazStart = 4;
    CardGame.Setup();
    CardGame.StartBout();
    // Seat 0: 35..32 then 23, 22; seat 1: 31..28, 21, 20; seat 2: 27..24, 19, 18.
    EXPECT_EQ(Sorted(Held(*Gamers[0])), (std::vector<TCard>{22, 23, 32, 33, 34, 35}));
    EXPECT_EQ(Sorted(Held(*Gamers[1])), (std::vector<TCard>{20, 21, 28, 29, 30, 31}));
    EXPECT_EQ(Sorted(Held(*Gamers[2])), (std::vector<TCard>{18, 19, 24, 25, 26, 27}));
}

// 12 cards × 3 seats = 36, the whole deck. Card 0 lies at the bottom as the trump card and is
// dealt last, to seat 2.
TEST_F(GameSetup, HandsOfTwelveTakeTheWholeDeckTrumpCardLast)
{
    std::array<TCard, CardCount> deck{};
    for (int i = 0; i < CardCount; ++i)
        deck[i] = static_cast<TCard>(i);
    FixDeck(deck);
    mGamerCard = 12;
    CardGame.Setup();
    CardGame.StartBout();
    EXPECT_EQ(Deck->Count, 0);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Gamers[seat]->Count, 12) << seat;
    EXPECT_NE(Gamers[2]->IndexOf(0), -1) << "the last seat served gets the trump card";
    EXPECT_EQ(CardGame.State, gsAttack);
}

// Refills serve the leader first, then the seat that is neither leader nor defender, and the
// defender last. With leader 0 and defender 1, the order is 0, 2, 1.
TEST_F(GameSetup, RefillsServeTheLeaderFirstAndTheDefenderLast)
{
    struct Case {
        std::uint8_t leader, defender;
        std::array<int, 3> order;
    };
    const Case cases[] = {{2, 0, {2, 1, 0}}, {0, 1, {0, 2, 1}}, {1, 2, {1, 0, 2}}};
    for (const Case& c : cases) {
        ResetProgramState();
        std::array<TCard, CardCount> deck{};
        for (int i = 0; i < CardCount; ++i)
            deck[i] = static_cast<TCard>(i);
        FixDeck(deck);
        CardGame.Setup();
        // Seat order[0] lacks 2 cards, order[1] lacks 6, order[2] lacks 6;
        // the deck has 13 cards: the defender, served last, gets only 5.
        while (Deck->Count > 13 + 4)
            Deck->MoveCard(Deck->Count - 1, *Discard);
        // The top four cards of the 17 left (16 down to 13) go to order[0], so it lacks 2. The
        // other seats hold nothing, since Setup alone deals no cards.
        for (int i = 0; i < 4; ++i)
            Deck->MoveCard(Deck->Count - 1, *Gamers[c.order[0]]);
        // The state is set to something other than a dealing state, to show that Deal restores it
        // afterwards.
        CardGame.State = gsDecide;
        Leader = c.leader;
        Defender = c.defender;
        ReadPosition();
        CardGame.Deal();
        EXPECT_EQ(CardGame.State, gsDecide) << "the state is put back after dealing";
        EXPECT_EQ(Deck->Count, 0);
        EXPECT_EQ(Gamers[c.order[0]]->Count, 6);
        EXPECT_EQ(Gamers[c.order[1]]->Count, 6);
        EXPECT_EQ(Gamers[c.order[2]]->Count, 5);
        // One portion per seat: the first seat's two cards are the next two.
        EXPECT_NE(Gamers[c.order[0]]->IndexOf(12), -1);
        EXPECT_NE(Gamers[c.order[0]]->IndexOf(11), -1);
        // After order[0] takes 12 and 11, order[1] takes the next six, 10 down to 5. That leaves 4
        // down to 0 for the defender.
        EXPECT_NE(Gamers[c.order[1]]->IndexOf(10), -1);
        EXPECT_NE(Gamers[c.order[1]]->IndexOf(5), -1);
        EXPECT_NE(Gamers[c.order[2]]->IndexOf(0), -1) << "the defender gets the trump card, last of all";
    }
}

// A second Setup while a game is running throws EGameError, and the deck dealt by the first Setup
// must be left untouched.
TEST_F(GameSetup, SettingUpTwiceIsRefusedAndChangesNothing)
{
    CardGame.Setup();
    const auto deckBefore = Held(*Deck);
    try {
        CardGame.Setup();
        FAIL() << "a second set-up must be refused";
    } catch (const EGameError& error) {
        EXPECT_STREQ(error.what(), "Повторная инициализация игры без завершения предыдущей");
    }
    EXPECT_EQ(Held(*Deck), deckBefore);
}

// OnProcessMessages sets Aborted the first time the shuffle lets events in. Setup then stops with
// an empty deck, no trump shown and no shuffle sound.
TEST_F(GameSetup, AnAbortDuringTheShuffleLeavesTheDeckEmpty)
{
    table.OnProcessMessages = [] { CardGame.Aborted = true; };
    CardGame.Setup();
    EXPECT_EQ(Deck->Count, 0);
    EXPECT_EQ(table.Trump, -1) << "no trump is shown for a game that never started";
    EXPECT_EQ(CountEffect(efTusovka), 0);
}

// A hand size of zero or less deals nothing. The full deck stays put and the game goes straight to
// gsOver, as a draw.
TEST_F(GameSetup, HandSizesThatDealNothingEndTheGameAsADraw)
{
    for (const int cards : {0, -3}) {
        ResetProgramState();
        table.Messages.clear();
        mGamerCard = cards;
        CardGame.Setup();
        CardGame.StartBout();
        EXPECT_EQ(Deck->Count, 36) << cards;
        EXPECT_EQ(CardGame.State, gsOver) << cards;
        EXPECT_EQ(Loser, NoSeat) << "nobody holds a card, so nobody lost";
    }
}

// An empty first portion still lets the later rounds fill every hand to 6.
TEST_F(GameSetup, AFirstPortionOfNoCardsStillDeals)
{
    ZaRazStart = 0;
    CardGame.Setup();
    CardGame.StartBout();
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Gamers[seat]->Count, 6) << seat;
}

}  // namespace
