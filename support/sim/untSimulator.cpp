/*
 * Drives whole games headless and totals their results. Run prepares a game and hands control to
 * the engine's Play loop, which calls back through the table. OnEvents, on every pass, lets the
 * seat mouse act and counts stalls. MoveMade caps, records, traces and checks each move.
 * StateShown runs the checkers at each state. Answer meets the game-over question by counting the
 * game and preparing the next one. Violation keeps only the first broken rule and aborts the game.
 * The constructor installs the engine's globals, and the destructor puts them back.
 */
#include "support/sim/untSimulator.h"

#include <exception>

#include "base/untCodePage.h"
#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// A pass of the engine's loop that shows no new state is normal while seat 0
// moves the mouse; this many in a row mean the game has stalled.
constexpr std::int64_t StallLimit = 1'000'000;

// Matched together with the YesNoCancel buttons in Answer, to tell the game-over question from
// other messages.
constexpr const char* GameOverCaption = "Игра завершена";

// Mixes the bits of x so that inputs one apart give unrelated outputs. It is used only to derive
// seeds.
std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Each game has its own random sequences, the engine's (stream 0) and the
// policy's (stream 1), so that any one game can be replayed by its number.
std::uint64_t GameSeed(std::uint64_t seed, std::int64_t game, int stream)
{
    // game * 2 + stream keeps every (game, stream) pair apart: game 3 stream 1 gives 7, and game 4
    // stream 0 gives 8. The run's seed is mixed in separately.
    return SplitMix64(SplitMix64(seed) ^ SplitMix64(static_cast<std::uint64_t>(game) * 2 + stream));
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

}  // namespace

std::optional<TSeatPolicy> PolicyFromName(const std::string& name)
{
    if (name == "first")
        return TSeatPolicy::First;
    if (name == "random")
        return TSeatPolicy::Random;
    if (name == "ai")
        return TSeatPolicy::AI;
    return std::nullopt;
}

std::optional<int> LevelFromName(const std::string& name)
{
    if (name == "easy")
        return ailEasy;
    if (name == "normal")
        return ailNormal;
    if (name == "strong")
        return ailStrong;
    return std::nullopt;
}

// Any level other than easy or strong, -1 included, is named normal.
const char* LevelName(int level)
{
    switch (level) {
    case ailEasy:
        return "easy";
    case ailStrong:
        return "strong";
    default:
        return "normal";
    }
}

const char* PolicyName(TSeatPolicy policy)
{
    switch (policy) {
    case TSeatPolicy::First:
        return "first";
    case TSeatPolicy::Random:
        return "random";
    case TSeatPolicy::AI:
        return "ai";
    }
    return "?";
}

TSimulator::TSimulator(const TSimOptions& options) : Options(options)
{
    // Resets the engine's program state first, and the settings below are then laid over it.
    ResetProgramState();
    // Nothing to hear, no hover clicks (they follow the clock), no hop of
    // the active card.
    SoundEnabled = false;
    AutoOnFly = false;
    AnimateSelecting = false;
    // No pause after the computers' moves: the clock below stands still, so
    // a pause would never end.
    ComputerPause = 0;
    // The deal's sizes and the computers' levels and budget are engine globals, copied from the
    // options.
    mGamerCard = Options.Cards;
    ZaRazStart = Options.Portion;
    SeatAILevels = Options.SeatLevels;
    StrongBudget = Options.Budget;
    Seats[hHuman].Name = std::string(DefaultNames[hHuman]);

    // The trace prints the table's debug lines, so it needs them kept whatever KeepDebug says.
    Table.KeepDebug = Options.Trace || Options.KeepDebug;
    Table.KeepLabels = false;  // nothing here looks at them
    Table.TimeDecisions = Options.TimeDecisions;
    Table.Listener = this;
    // The engine's event passes and message boxes come back to this simulator instead of a screen.
    Table.OnProcessMessages = [this] { OnEvents(); };
    Table.Answerer = [this](const TShownMessage& message) { return Answer(message); };
    CardTable = &Table;
    // Hover clicks are off, so the time of day never decides anything; a
    // clock that stands still keeps every run the same whenever it runs
    // (and spares the engine's loop a call to the system clock per pass).
    SetClock(&Clock);

    Checker.Enabled = Options.Check;
    Mouse.Policy = Options.Policy;
    Mouse.Checking = Options.Check;
    // Loser starts as the result of the game before the first one; GameFinished reads it again at
    // each game's end.
    Loser = Options.LoserBefore;
}

TSimulator::~TSimulator()
{
    // A game still in Play is finished first. Then each global the constructor installed is
    // detached or set back to its default.
    if (GameRunning)
        CardGame.Finish();
    Table.Listener = nullptr;
    CardTable = nullptr;
    SeatAILevels = ForEverySeat<std::int8_t>(-1);
    StrongBudget = TSearchBudget();
    SetRandomSource(nullptr);
    SetClock(nullptr);
}

bool TSimulator::Run(std::int64_t games)
{
    // Target is relative to the games already counted, so each call adds its games to the totals.
    Target = Totals.Games + games;
    while (Totals.Games < Target && Totals.Violation.empty()) {
        PrepareGame();
        try {
            // Play may go through several games, because Answer prepares the next one at each
            // game-over question.
            CardGame.Play();
        } catch (const std::exception& e) {
            Violation(std::string("the engine failed: ") + e.what());
        }
        CardGame.Finish();
        // A game ends through GameFinished or Stop, and both set GameCounted. A Play that returns
        // without either left the game unended.
        if (!GameCounted)
            Violation("the engine stopped the game by itself");
        // A game stopped before its end is recorded too, to be replayed up
        // to where it stopped.
        if (Options.Record && !Recorded)
            WriteRecord(TGameEnd::Unfinished);
    }
    if (Options.Trace)
        FlushTrace();
    return Totals.Violation.empty();
}

void TSimulator::PrepareGame()
{
    // Totals.Games counts both finished and stopped games, so game numbers run on from FirstGame
    // without gaps.
    GameNumber = Options.FirstGame + Totals.Games;
    GameCounted = false;
    Stopped = false;
    Recorded = false;
    IdleCalls = 0;
    MoveCount = 0;
    GameMoves.clear();
    Table.Messages.clear();
    // Both sequences depend only on the seed and the game number. So game N plays the same in a
    // long run as when replayed alone with --first-game N.
    EngineRandom = TSeededRandom(GameSeed(Options.Seed, GameNumber, 0));
    Mouse.Reseed(GameSeed(Options.Seed, GameNumber, 1));
    Mouse.Reset();
    // Only the first game uses the given deck; later games shuffle from their own seeds.
    if (GameNumber == Options.FirstGame && Options.Deck) {
        // The chosen deck stands in for the shuffle's 72 draws; the draws
        // after the shuffle go on as they would have, so the game plays out
        // as it did in the run where it was dealt.
        for (int i = 0; i < 2 * CardCount; ++i)
            EngineRandom.Next(1);
        FixedDeck.emplace(*Options.Deck, Table.Width, Table.Height, EngineRandom);
        SetRandomSource(&*FixedDeck);
    } else {
        SetRandomSource(&EngineRandom);
        FixedDeck.reset();
    }
}

std::string TSimulator::ReplayArguments(bool withCap) const
{
    // The loser comes from the checker, which holds the result of the game before the one in
    // progress. The options hold it only for the first game.
    std::string arguments = "--seed " + std::to_string(Options.Seed) + " --policy " + PolicyName(Options.Policy) +
                            " --first-game " + std::to_string(GameNumber) + " --loser " +
                            (Checker.LoserBefore == NoSeat ? std::string("none")
                                                           : std::to_string(Checker.LoserBefore));
    // Options equal to their defaults (6 cards, a portion of 3) are left out.
    if (Options.Cards != 6)
        arguments += " --cards " + std::to_string(Options.Cards);
    if (Options.Portion != 3)
        arguments += " --portion " + std::to_string(Options.Portion);
    // The cap is written only outside a replay and only when it differs from the default, since a
    // replay is not stopped by it.
    if (withCap && !Options.Expected && Options.MaxMoves != TSimOptions().MaxMoves)
        arguments += " --max-moves " + std::to_string(Options.MaxMoves);
    bool searches = false;
    for (int seat = 1; seat < SeatCount; ++seat) {
        const int level = Options.SeatLevels[seat];
        if (level == ailEasy || level == ailStrong)
            arguments += " --seat" + std::to_string(seat) + " " + LevelName(level);
        searches = searches || level == ailStrong;
    }
    // The budget matters only to the strong level, so it is written only when some seat searches
    // and the budget differs from TSearchBudget's defaults.
    if (searches) {
        const TSearchBudget standard;
        if (Options.Budget.Milliseconds != standard.Milliseconds)
            arguments += " --think-ms " + std::to_string(Options.Budget.Milliseconds);
        if (Options.Budget.Iterations != standard.Iterations)
            arguments += " --iterations " + std::to_string(Options.Budget.Iterations);
    }
    if (!Checker.Shuffled)
        return arguments;  // stopped before its deck was shuffled
    // Comma-separated card numbers, in the form ReadDeck reads back.
    arguments += " --deck ";
    for (int i = 0; i < CardCount; ++i) {
        if (i > 0)
            arguments += ',';
        arguments += std::to_string(Checker.DeckAtStart[i]);
    }
    return arguments;
}

void TSimulator::StateShown()
{
    // Steps runs over the whole run. The seat mouse compares it across a click to see whether a
    // state was shown.
    ++Steps;
    IdleCalls = 0;
    if (!Totals.Violation.empty() || Stopped)
        return;
    // Read before the checker sees this state, so the trace header is printed once, at the first
    // state after the shuffle.
    const bool shuffled = Checker.Shuffled;
    // The checkers run in order, and only the first failure is reported.
    if (!Checker.StateShown()) {
        Violation(Checker.Problem);
        return;
    }
    if (Options.CheckCompact && !Compact.StateShown()) {
        Violation(Compact.Problem);
        return;
    }
    if (!Mouse.StateShown()) {
        Violation(Mouse.Problem);
        return;
    }
    if (Options.Trace && !shuffled && Checker.Shuffled) {
        FlushTrace();
        Print("game " + std::to_string(GameNumber) + ": " + ReplayArguments());
        // The range test keeps the index into SuitNames and SuitGlyphs in bounds for any other
        // Trump value.
        if (Table.Trump >= 0 && Table.Trump < 4) {
            const int trump = Table.Trump;
            Print("Козырь " + std::string(SuitNames[trump]) + " " + OemToUtf8(std::string(1, SuitGlyphs[trump])));
        }
    }
}

void TSimulator::MoveMade(const TMove& move)
{
    if (!Totals.Violation.empty() || Stopped)
        return;
    // An endless round of bouts, which the rules allow, is stopped at the
    // first move past the cap; the replay of one at the first move past its
    // record. Neither that move nor any after it counts.
    const bool stop = Replaying() ? Options.Expected->End == TGameEnd::Unfinished &&
                                        MoveCount >= static_cast<std::int64_t>(Options.Expected->Moves.size())
                                  : MoveCount >= Options.MaxMoves;
    // With MaxMoves 5000, moves 1 to 5000 count; the call for the 5001st sees MoveCount 5000 and
    // stops. A replayed unfinished record of 12 moves stops at the 13th. Only a stop outside a
    // replay prints a notice.
    if (stop) {
        Stop(!Replaying());
        return;
    }
    // The move is recorded and traced before it is checked, so a broken move still shows in the
    // trace and the record.
    ++MoveCount;
    if (Options.Record)
        GameMoves.push_back(move);
    if (Options.Trace) {
        FlushTrace();
        std::string line = "move: " + std::to_string(MoveCount) + " " + std::to_string(move.Seat) + " ";
        line += MoveKindName(move.Kind);
        if (move.Card != NoCard)
            line += " " + CardText(move.Card);
        Print(line);
    }
    if (!Checker.MoveMade(move)) {
        Violation(Checker.Problem);
        return;
    }
    if (Options.CheckCompact)
        Compact.MoveMade(move);
    if (Replaying()) {
        const std::vector<TMove>& expected = Options.Expected->Moves;
        // MoveCount has already been raised, so the move just made is expected at index MoveCount
        // - 1.
        const auto index = static_cast<std::size_t>(MoveCount - 1);
        if (index >= expected.size())
            Violation("made " + MoveText(move) + " where the record has ended (" + EndText(Options.Expected->End) +
                      ")");
        else if (!(expected[index] == move))
            Violation("made " + MoveText(move) + ", the record says " + MoveText(expected[index]));
    }
}

void TSimulator::ComputerDecided(int, int level, double milliseconds)
{
    // Levels outside 0..2, such as an unset -1, are not timed.
    if (level >= 0 && level < 3)
        Totals.DecisionTimes[level].push_back(static_cast<float>(milliseconds));
}

void TSimulator::OnEvents()
{
    // Flushed on every pass, so debug lines come out before the move or click that follows them.
    if (Options.Trace)
        FlushTrace();
    if (!Totals.Violation.empty() || !GameRunning || CardGame.Aborted)
        return;
    // StateShown clears IdleCalls, so this counts the passes since the last state.
    if (++IdleCalls > StallLimit) {
        Violation("the engine's loop went round " + std::to_string(StallLimit) + " times without a move");
        return;
    }
    if (!Mouse.OnEvents(Steps)) {
        Violation(Mouse.Problem);
    } else if (Mouse.Clicked) {
        Mouse.Clicked = false;
        if (Options.Trace)
            Print(Mouse.DescribeClick());
    }
}

TModalResult TSimulator::Answer(const TShownMessage& message)
{
    // The game is counted first. Answering Yes goes on with a freshly prepared game while games
    // remain and nothing has failed; No ends Play.
    if (message.Caption == GameOverCaption && message.Buttons == TMsgButtons::YesNoCancel) {
        GameFinished();
        if (Totals.Games < Target && Totals.Violation.empty()) {
            PrepareGame();
            return TModalResult::Yes;
        }
        return TModalResult::No;
    }
    if (Options.Trace) {
        FlushTrace();
        Print("[" + message.Caption + "] " + OneLine(message.Text));
    }
    // Any other message is dismissed: Ok for an Ok box, Cancel for any other.
    return message.Buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::Cancel;
}

void TSimulator::GameFinished()
{
    // Stop also sets GameCounted, so a stopped game is never counted here a second time.
    if (GameCounted)
        return;
    GameCounted = true;
    ++Totals.Games;
    // Loser holds the engine's result of the game just ended; any value that is not a seat counts
    // as a draw.
    if (IsSeat(Loser))
        ++Totals.Losses[Loser];
    else
        ++Totals.Draws;
    // Bouts and moves are added only here, so stopped games leave them out.
    Totals.Bouts += Checker.Bouts;
    Totals.Moves += MoveCount;
    const TGameEnd end = FinishedEnd(Loser);
    if (Replaying())
        CompareEnd(end);
    if (Options.Record)
        WriteRecord(end);
    if (Options.Trace) {
        FlushTrace();
        Print(IsSeat(Loser) ? "loser: " + std::to_string(Loser) : std::string("draw"));
    }
}

void TSimulator::Stop(bool notice)
{
    // A stopped game counts in Games and Unfinished, but not in losses, draws, bouts or moves.
    ++Totals.Games;
    ++Totals.Unfinished;
    GameCounted = true;
    Stopped = true;
    if (notice)
        Print("unfinished: game " + std::to_string(GameNumber) + " stopped after move " + std::to_string(MoveCount) +
              "; replay with --games 1 " + ReplayArguments());
    // Aborted makes the engine leave Play. Stopped keeps the callbacks that come before then from
    // checking or recording.
    CardGame.Aborted = true;
}

void TSimulator::CompareEnd(TGameEnd end)
{
    const TRecordedGame& expected = *Options.Expected;
    // Three cases, in order: the record has more moves, the record was stopped here, or it names
    // another end. An Unstated end accepts any.
    if (static_cast<std::size_t>(MoveCount) < expected.Moves.size())
        Violation("the game ended (" + EndText(end) + "), the record goes on with " +
                  MoveText(expected.Moves[static_cast<std::size_t>(MoveCount)]));
    else if (expected.End == TGameEnd::Unfinished)
        Violation("the game ended (" + EndText(end) + "), the record says it was stopped here");
    else if (expected.End != TGameEnd::Unstated && expected.End != end)
        Violation("the game ended (" + EndText(end) + "), the record says " + EndText(expected.End));
}

void TSimulator::WriteRecord(TGameEnd end)
{
    // Set first, so that Run does not write a second, unfinished record of the same game.
    Recorded = true;
    std::string text = "game: " + ReplayArguments(false) + "\n";
    for (const TMove& move : GameMoves) {
        text += MoveText(move);
        text += '\n';
    }
    text += "end: " + EndText(end) + "\n";
    std::fputs(text.c_str(), Options.Record);
}

void TSimulator::Violation(const std::string& what)
{
    // Only the first violation is kept.
    if (!Totals.Violation.empty())
        return;
    if (Options.Trace)
        FlushTrace();
    Totals.Violation = "seed " + std::to_string(Options.Seed) + ", game " + std::to_string(GameNumber) + ", " +
                       (MoveCount > 0 ? "move " + std::to_string(MoveCount) : std::string("before the first move")) +
                       ": " + what;
    // Replay arguments are added only once the deck is shuffled, when they can carry it.
    if (Checker.Shuffled)
        Totals.Violation += "\nreplay with --games 1 " + ReplayArguments();
    // Unwind the game; nothing more is checked or played.
    CardGame.Aborted = true;
}

void TSimulator::FlushTrace()
{
    // Each line is converted with OemToUtf8 before printing. Clearing the list keeps each line
    // from being printed twice.
    for (const std::string& line : Table.DebugLines)
        Print(OemToUtf8(line));
    Table.DebugLines.clear();
}

void TSimulator::Print(const std::string& line)
{
    // With no output file, the trace and the notices are dropped.
    if (!Options.Out)
        return;
    std::fputs(line.c_str(), Options.Out);
    std::fputc('\n', Options.Out);
}
