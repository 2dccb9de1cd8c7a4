// A recorded game played on the rules state: the simulator's records keep
// the rules move for move, their decisions alone play the game again, and
// a record spoiled in any way (a move the rules refuse, a card dealt or
// taken that the rules do not deal or take, a move past the end) is refused
// at that very record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/untRecordedGame.h"

namespace {

// Games kavenda3-sim recorded: six cards a hand with no loser before and
// after a loser (--games 2 --seed 9 --policy random), three cards a hand
// where nobody was dealt a trump and a thrower runs out of cards (--games 1
// --seed 123 --policy random --cards 3 --portion 2), and the first game
// again stopped in the middle of a take (--max-moves 33).
const std::filesystem::path FixturePath = std::filesystem::path(KAVENDA_FIXTURES_DIR) / "recorded_games.txt";

struct TFixtureGame {
    TRecordStart Start;
    std::vector<TMove> Moves;
    std::string End;  // the end line's words: "loser 0", "draw", "unfinished"
};

// The value after `option` on a game line; empty without it.
std::string OptionValue(const std::string& line, const std::string& option)
{
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (word == option && words >> word)
            return word;
    return {};
}

TRecordStart StartOf(const std::string& line)
{
    TRecordStart start;
    std::istringstream deck(OptionValue(line, "--deck"));
    int i = 0;
    for (std::string card; std::getline(deck, card, ',') && i < CardCount;)
        start.Deck[i++] = static_cast<TCard>(std::stoi(card));
    EXPECT_EQ(i, CardCount) << line;
    if (const std::string cards = OptionValue(line, "--cards"); !cards.empty())
        start.HandSize = std::stoi(cards);
    if (const std::string portion = OptionValue(line, "--portion"); !portion.empty())
        start.Portion = std::stoi(portion);
    const std::string loser = OptionValue(line, "--loser");
    start.LoserBefore =
        loser.empty() || loser == "none" ? std::uint8_t{hNone} : static_cast<std::uint8_t>(std::stoi(loser));
    return start;
}

const std::vector<TFixtureGame>& Fixture()
{
    static const std::vector<TFixtureGame> games = [] {
        std::vector<TFixtureGame> read;
        std::ifstream in(FixturePath);
        EXPECT_TRUE(in) << FixturePath;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("game: ", 0) == 0) {
                read.push_back({StartOf(line), {}, {}});
            } else if (line.rfind("end: ", 0) == 0) {
                read.back().End = line.substr(5);
            } else {
                const auto move = ParseMove(line);
                EXPECT_TRUE(move) << line;
                if (move)
                    read.back().Moves.push_back(*move);
            }
        }
        return read;
    }();
    return games;
}

// The fixture's games by what they show.
enum TFixtureIndex { fxFirstGame, fxAfterLoser, fxNoTrump, fxStopped, fxGames };

const TFixtureGame& FixtureGame(TFixtureIndex index)
{
    // Without the fixture every test fails here, not out of bounds.
    if (Fixture().size() != fxGames)
        throw std::runtime_error("the fixture does not hold its " + std::to_string(fxGames) + " games");
    return Fixture()[index];
}

std::string EndOf(const TRecordCheck& check)
{
    if (!check.Finished())
        return "unfinished";
    return check.State.Loser < 3 ? "loser " + std::to_string(check.State.Loser) : "draw";
}

bool IsDecision(const TRecordCheck& check, std::size_t index)
{
    return std::any_of(check.Decisions.begin(), check.Decisions.end(),
                       [&](const TRecordedDecision& d) { return d.Record == index; });
}

TEST(RecordedGame, TheSimulatorsRecordsKeepTheRulesToTheirEnd)
{
    for (int g = 0; g < fxGames; ++g) {
        const TFixtureGame& game = FixtureGame(static_cast<TFixtureIndex>(g));
        const TRecordCheck check = CheckRecordedGame(game.Start, game.Moves);
        ASSERT_TRUE(check.Ok()) << "game " << g << ": " << check.Problem;
        EXPECT_EQ(EndOf(check), game.End) << "game " << g;
        EXPECT_NE(check.FirstLeader, hNone) << "game " << g;
    }
}

TEST(RecordedGame, AStoppedRecordEndsWhereTheRulesGoOn)
{
    const TFixtureGame& whole = FixtureGame(fxFirstGame);
    const TFixtureGame& stopped = FixtureGame(fxStopped);
    ASSERT_LT(stopped.Moves.size(), whole.Moves.size());
    ASSERT_TRUE(std::equal(stopped.Moves.begin(), stopped.Moves.end(), whole.Moves.begin()))
        << "the stopped game is the first game cut short";
    const TRecordCheck check = CheckRecordedGame(stopped.Start, stopped.Moves);
    ASSERT_TRUE(check.Ok()) << check.Problem;
    EXPECT_TRUE(check.Cut);
    EXPECT_FALSE(check.Finished());
    const TMove next = whole.Moves[stopped.Moves.size()];
    EXPECT_EQ(check.Awaited, next);
    EXPECT_EQ(WhatComesNext(check), MoveText(next) + " comes next");
}

// The decisions alone, on the same deal and with the same first leader,
// are legal one after the other and reach the same position; every other
// record is one the rules made happen.
TEST(RecordedGame, TheDecisionsAlonePlayTheGameAgain)
{
    for (int g = 0; g < fxGames; ++g) {
        const TFixtureGame& game = FixtureGame(static_cast<TFixtureIndex>(g));
        const TRecordCheck check = CheckRecordedGame(game.Start, game.Moves);
        ASSERT_TRUE(check.Ok()) << check.Problem;
        ASSERT_FALSE(check.Decisions.empty());

        TRulesState state = NewRulesState(game.Start.Deck, game.Start.HandSize);
        state.Deal(game.Start.LoserBefore < 3 ? (game.Start.LoserBefore + 1) % 3 : 0, hNone, game.Start.Portion);
        state.Open(check.FirstLeader);
        for (const TRecordedDecision& decision : check.Decisions) {
            ASSERT_TRUE(state.IsLegal(decision.Move)) << "game " << g << ": " << MoveText(decision.Move);
            TMove recorded = game.Moves[decision.Record];
            if (recorded.Kind == TMoveKind::Take || recorded.Kind == TMoveKind::Discard)
                recorded.Card = NoCard;
            EXPECT_EQ(decision.Move, recorded) << "game " << g << ", record " << decision.Record;
            state.Apply(decision.Move);
        }
        EXPECT_TRUE(SamePosition(state, check.State)) << "game " << g;

        for (std::size_t i = 0; i < game.Moves.size(); ++i)
            if (!IsDecision(check, i)) {
                const TMoveKind kind = game.Moves[i].Kind;
                EXPECT_TRUE(kind == TMoveKind::Refill || kind == TMoveKind::Take || kind == TMoveKind::Discard ||
                            kind == TMoveKind::Pass)
                    << "game " << g << ", record " << i << ": " << MoveText(game.Moves[i]);
            }
    }
}

// --- Spoiled records ---

struct TSpoiled {
    std::vector<TMove> Moves;
    std::size_t Bad = 0;          // the record that must be named
    std::vector<std::string> Says; // what the reason must hold
};

struct TSpoilCase {
    const char* Name;
    TFixtureIndex Game;
    std::function<TSpoiled(const TFixtureGame&)> Spoil;
};

void PrintTo(const TSpoilCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::size_t IndexOf(const std::vector<TMove>& moves, std::size_t from, const std::function<bool(const TMove&)>& wanted)
{
    for (std::size_t i = from; i < moves.size(); ++i)
        if (wanted(moves[i]))
            return i;
    ADD_FAILURE() << "the record has no such move";
    return moves.size();
}

std::size_t OfKind(const std::vector<TMove>& moves, TMoveKind kind, std::size_t from = 0)
{
    return IndexOf(moves, from, [&](const TMove& m) { return m.Kind == kind; });
}

// The state before the record at `index`, as the records before it leave it.
TRulesState Before(const TFixtureGame& game, std::size_t index)
{
    const TRecordCheck check =
        CheckRecordedGame(game.Start, std::span<const TMove>(game.Moves.data(), index));
    EXPECT_TRUE(check.Ok()) << check.Problem;
    return check.State;
}

// The record at `index` replaced by `move`.
TSpoiled Replaced(const TFixtureGame& game, std::size_t index, const TMove& move, std::vector<std::string> says)
{
    TSpoiled spoiled{game.Moves, index, std::move(says)};
    spoiled.Moves[index] = move;
    spoiled.Says.insert(spoiled.Says.begin(), "move " + std::to_string(index + 1) + ": " + MoveText(move) + " is ");
    return spoiled;
}

// The record at `index` left out: the one after it is refused.
TSpoiled Dropped(const TFixtureGame& game, std::size_t index, std::vector<std::string> says)
{
    TSpoiled spoiled{game.Moves, index, std::move(says)};
    spoiled.Moves.erase(spoiled.Moves.begin() + static_cast<std::ptrdiff_t>(index));
    spoiled.Says.insert(spoiled.Says.begin(), "move " + std::to_string(index + 1) + ": " +
                                                  MoveText(spoiled.Moves[index]) +
                                                  " is not what the rules make happen: ");
    spoiled.Says.push_back("so " + MoveText(game.Moves[index]) + " comes here");
    return spoiled;
}

// The first decision of a game, by the next seat.
TSpoiled FirstMoveByAnother(const TFixtureGame& game, const std::string& because)
{
    const std::size_t first = IndexOf(game.Moves, 0, [](const TMove& m) { return m.Kind != TMoveKind::Refill; });
    TMove move = game.Moves[first];
    const int leader = move.Seat;
    move.Seat = static_cast<std::uint8_t>((leader + 1) % 3);
    return Replaced(game, first, move,
                    {"not legal: seat " + std::to_string(leader) + " is to lead, not seat " +
                         std::to_string(move.Seat),
                     because});
}

const TSpoilCase SpoilCases[] = {
    {"ACoverThatDoesNotBeat", fxFirstGame,
     [](const TFixtureGame& game) {
         // The first cover where the defender holds a card that does not
         // beat the attack card: that card instead.
         for (std::size_t i = OfKind(game.Moves, TMoveKind::Cover); i < game.Moves.size();
              i = OfKind(game.Moves, TMoveKind::Cover, i + 1)) {
             const TRulesState state = Before(game, i);
             const TCard attack = state.Table[state.TableCount - 1];
             const TCardSet weak = state.Hands[game.Moves[i].Seat] & ~CardsBeating(attack, state.Trump);
             if (weak == 0)
                 continue;
             const TCard card = static_cast<TCard>(std::countr_zero(weak));
             return Replaced(game, i, {game.Moves[i].Seat, TMoveKind::Cover, card},
                             {"not legal: card " + std::to_string(card) + " does not beat card " +
                              std::to_string(attack)});
         }
         ADD_FAILURE() << "no cover with a weaker card at hand";
         return TSpoiled{};
     }},
    {"AMoveOutOfTurn", fxFirstGame,
     [](const TFixtureGame& game) {
         // A lead of a later bout, by the seat after the one to lead.
         const std::size_t first = OfKind(game.Moves, TMoveKind::Lead);
         const std::size_t later = OfKind(game.Moves, TMoveKind::Take, first) + 1;
         const std::size_t lead = OfKind(game.Moves, TMoveKind::Lead, later);
         TMove move = game.Moves[lead];
         const int seat = move.Seat;
         move.Seat = static_cast<std::uint8_t>((seat + 1) % 3);
         return Replaced(game, lead, move,
                         {"not legal: seat " + std::to_string(seat) + " is to ",
                          ", not seat " + std::to_string(move.Seat)});
     }},
    {"ARefillOfAnotherCard", fxFirstGame,
     [](const TFixtureGame& game) {
         // The first card dealt after a bout, swapped for the deck's bottom card.
         const std::size_t refill = OfKind(game.Moves, TMoveKind::Refill, OfKind(game.Moves, TMoveKind::Lead));
         TMove move = game.Moves[refill];
         move.Card = game.Start.Deck[0];
         EXPECT_NE(move, game.Moves[refill]) << "the bottom card is dealt last";
         return Replaced(game, refill, move,
                         {"not what the rules make happen: the hands are refilled",
                          "so " + MoveText(game.Moves[refill]) + " comes here"});
     }},
    {"ATakenCardLeftOut", fxFirstGame,
     [](const TFixtureGame& game) {
         // The second card of the first table taken that has two or more.
         std::size_t take = OfKind(game.Moves, TMoveKind::Take);
         while (take + 1 < game.Moves.size() && game.Moves[take + 1].Kind != TMoveKind::Take)
             take = OfKind(game.Moves, TMoveKind::Take, take + 1);
         ++take;
         return Dropped(game, take,
                        {"the table goes to seat " + std::to_string(game.Moves[take].Seat) + " card by card"});
     }},
    {"ADealtCardLeftOut", fxAfterLoser,
     [](const TFixtureGame& game) {
         // The opening deal starts at the seat after the loser.
         return Dropped(game, 1, {"the opening deal hands out the cards"});
     }},
    {"AThrowersOwnPassLeftOut", fxNoTrump,
     [](const TFixtureGame& game) {
         // The pass of a thrower out of cards is no decision.
         const TRecordCheck check = CheckRecordedGame(game.Start, game.Moves);
         std::size_t pass = game.Moves.size();
         for (std::size_t i = 0; i < game.Moves.size() && pass == game.Moves.size(); ++i)
             if (game.Moves[i].Kind == TMoveKind::Pass && !IsDecision(check, i))
                 pass = i;
         EXPECT_LT(pass, game.Moves.size()) << "no pass of a thrower out of cards";
         return Dropped(game, pass, {"threw in its last card", "passes by itself"});
     }},
    {"AMoveAfterTheEnd", fxFirstGame,
     [](const TFixtureGame& game) {
         TSpoiled spoiled{game.Moves, game.Moves.size(), {}};
         const TMove pass{0, TMoveKind::Pass, NoCard};
         spoiled.Moves.push_back(pass);
         spoiled.Says = {"move " + std::to_string(game.Moves.size() + 1) + ": " + MoveText(pass) +
                         " follows the end of the game (" + game.End + ")"};
         return spoiled;
     }},
    {"AFirstLeadOfAnotherSeat", fxFirstGame,
     [](const TFixtureGame& game) { return FirstMoveByAnother(game, "holds the lowest trump"); }},
    {"AFirstLeadNotAfterTheLoser", fxAfterLoser,
     [](const TFixtureGame& game) { return FirstMoveByAnother(game, "which lost the game before"); }},
};

class SpoiledRecord : public ::testing::TestWithParam<TSpoilCase> {};

TEST_P(SpoiledRecord, IsRefusedAtItsFirstWrongMove)
{
    const TSpoilCase& c = GetParam();
    const TFixtureGame& game = FixtureGame(c.Game);
    const TSpoiled spoiled = c.Spoil(game);
    ASSERT_FALSE(spoiled.Moves.empty());
    const TRecordCheck check = CheckRecordedGame(game.Start, spoiled.Moves);
    ASSERT_FALSE(check.Ok()) << "the spoiled record passed";
    EXPECT_EQ(check.BadRecord, spoiled.Bad) << check.Problem;
    for (const std::string& says : spoiled.Says)
        EXPECT_NE(check.Problem.find(says), std::string::npos) << "wanted: " << says << "\nsaid:   " << check.Problem;
}

INSTANTIATE_TEST_SUITE_P(RecordedGame, SpoiledRecord, ::testing::ValuesIn(SpoilCases),
                         [](const ::testing::TestParamInfo<TSpoilCase>& info) { return std::string(info.param.Name); });

}  // namespace
