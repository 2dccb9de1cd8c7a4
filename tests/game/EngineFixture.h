// A headless table with everything the engine touches put back afterwards:
// the window, the sound, the random generator, the clock, the settings, the
// records and the shared card state. Decks can be fixed card by card. A game
// that does not end within the table's move bound fails the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ai/untAI.h"
#include "base/untCodePage.h"
#include "base/untClock.h"
#include "rules/untFixedDeck.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "base/untSound.h"
#include "players/untTop.h"
#include "base/untOptions.h"

class EngineTest : public ::testing::Test {
protected:
    THeadlessTable table;
    TSoundLog sounds;
    TSeededRandom random{12345};
    TManualClock clock;
    std::unique_ptr<TFixedDeck> fixedDeck;

    void SetUp() override
    {
        ResetProgramState();
        CardTable = &table;
        SetSoundPlayer(&sounds);
        SetRandomSource(&random);
        SetClock(&clock);
        clock.Now = 12 * 3600;
        Seats[0].Name = "Вася";
    }

    void TearDown() override
    {
        ExpectWithinMoveBound(table);
        ResetProgramState();
        CardTable = nullptr;
        SetSoundPlayer(nullptr);
        SetRandomSource(nullptr);
        SetClock(nullptr);
    }

    // Every headless table stops a game at its move bound; a test whose game
    // was stopped there fails, saying so, whatever else it checks. A fixture
    // that plays on a table of its own checks that one too.
    static void ExpectWithinMoveBound(const THeadlessTable& played)
    {
        EXPECT_TRUE(played.OverBound.empty()) << played.OverBound;
    }

    // The next shuffle gives this deck: bottom (trump) card first.
    void FixDeck(const std::array<TCard, CardCount>& deck)
    {
        fixedDeck = std::make_unique<TFixedDeck>(deck, table.Width, table.Height, random);
        SetRandomSource(fixedDeck.get());
    }

    // A deck whose opening deal (6 cards, 3 at a time, seats 0, 1, 2) gives
    // each seat the cards listed; rest are the 18 cards left, bottom first.
    static std::array<TCard, CardCount> DeckFor(const std::array<std::vector<TCard>, 3>& hands,
                                                const std::vector<TCard>& rest)
    {
        std::array<TCard, CardCount> deck{};
        int top = CardCount - 1;
        for (int portion = 0; portion < 2; ++portion)
            for (int seat = 0; seat < 3; ++seat)
                for (int i = 0; i < 3; ++i)
                    deck[top--] = hands[seat][portion * 3 + i];
        for (int i = 0; i < static_cast<int>(rest.size()); ++i)
            deck[i] = rest[i];
        EXPECT_TRUE(IsWholeDeck(deck)) << "the test's deck must hold every card once";
        return deck;
    }

    // Every card not named, in order, to fill up a deck.
    static std::vector<TCard> Others(const std::vector<TCard>& named, TCard first = 0)
    {
        std::vector<TCard> rest;
        for (int c = first; c < CardCount; ++c)
            if (std::find(named.begin(), named.end(), c) == named.end())
                rest.push_back(static_cast<TCard>(c));
        for (int c = 0; c < first; ++c)
            if (std::find(named.begin(), named.end(), c) == named.end())
                rest.push_back(static_cast<TCard>(c));
        return rest;
    }

    static std::vector<TCard> Held(const TCardHolder& holder)
    {
        return std::vector<TCard>(holder.Cards.begin(), holder.Cards.begin() + holder.Count);
    }

    static int Pos(int seat, TCard card) { return Gamers[seat]->IndexOf(card); }

    // Lays out a game in progress with the given hands and deck (bottom card
    // first) and the trump suit; Leader and Attacker are `attacker`. The
    // sounds and moves of the set-up are forgotten.
    void Lay(const std::array<std::vector<TCard>, 3>& hands, const std::vector<TCard>& deck, int trump, int attacker,
             int defender)
    {
        TrumpSuit = static_cast<std::uint8_t>(trump);
        CreateGameHolders(table.Width, table.Height);
        for (int c = 0; c < CardCount; ++c)
            CardSprites[c].Place = {0, 0, CardWidth, CardHeight};
        for (const TCard c : deck)
            Deck->Add(c);
        for (int seat = 0; seat < 3; ++seat)
            for (const TCard c : hands[seat])
                Gamers[seat]->Add(c);
        GameRunning = true;
        Leader = Attacker = static_cast<std::uint8_t>(attacker);
        Defender = static_cast<std::uint8_t>(defender);
        CardGame.SetState(gsAttack);
        ReadPosition();
        sounds.Played.clear();
        table.Moves.clear();
    }

    std::string Effect(int index) const { return ExecutableFolder() + std::string(EffectNames[index]) + ".WAV"; }

    int CountEffect(int index) const
    {
        return static_cast<int>(std::count(sounds.Played.begin(), sounds.Played.end(), Effect(index)));
    }
};
