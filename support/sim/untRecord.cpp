/*
 * Reads a record file into games, one line at a time. A "game: " line opens a game, and move lines
 * and at most one "end: " line follow it. Only blank lines or a new game line may come after an
 * end line. TakeLine bounds each line at RecordLineLimit, and Quoted shortens a bad line for the
 * message that names it. EndText and ParseEnd map between end values and the five texts an end
 * line can hold. Line numbers count every line read, blank ones too, so messages and each
 * TRecordedGame name the file's own lines.
 */
#include "support/sim/untRecord.h"

namespace {

enum class TLineRead { Line, End, TooLong, Failed };

// One line without its line break (and a carriage return before it), read
// up to the limit and no further.
TLineRead TakeLine(std::FILE* file, std::string& line)
{
    line.clear();
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
        // The check comes before the append, so a line of exactly RecordLineLimit characters is
        // read, and one more character makes it TooLong. The rest of that line stays unread.
        if (line.size() == RecordLineLimit)
            return TLineRead::TooLong;
        line += static_cast<char>(c);
    }
    // EOF may come from a read error as well as from the end of the file; ferror tells them apart.
    if (c == EOF && std::ferror(file))
        return TLineRead::Failed;
    // A last line without a line break is still a line. Only an empty read at EOF ends the record.
    if (c == EOF && line.empty())
        return TLineRead::End;
    // The carriage return is dropped after the limit check, so it counts toward the limit.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return TLineRead::Line;
}

// The line as a message quotes it: short, and on one line.
std::string Quoted(const std::string& line)
{
    constexpr std::size_t shown = 60;
    // A line of 100 characters shows its first 60 followed by "...", 63 in all.
    std::string text = line.size() > shown ? line.substr(0, shown) + "..." : line;
    // Bytes below the space, a tab among them, become '?' so the message stays on one line.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ')
            c = '?';
    return "\"" + text + "\"";
}

}  // namespace

// TGameEnd has a loss for each of the three seats, in seat order.
static_assert(static_cast<int>(TGameEnd::Draw) == SeatCount, "a record's end names each seat's loss");

TGameEnd FinishedEnd(std::uint8_t loser)
{
    // Seats map onto the first three enumerators, as the static_assert holds. Any value IsSeat
    // refuses is a draw.
    return IsSeat(loser) ? static_cast<TGameEnd>(loser) : TGameEnd::Draw;
}

std::string EndText(TGameEnd end)
{
    switch (end) {
    case TGameEnd::Seat0Lost:
    case TGameEnd::Seat1Lost:
    case TGameEnd::Seat2Lost:
        // The enumerator's value is the seat, so Seat1Lost gives "loser 1".
        return "loser " + std::to_string(static_cast<int>(end));
    case TGameEnd::Draw:
        return "draw";
    case TGameEnd::Unfinished:
        return "unfinished";
    // Unstated, and any value outside the enumerators, falls out to the return after the switch.
    case TGameEnd::Unstated:
        break;
    }
    return "unstated";
}

std::optional<TGameEnd> ParseEnd(std::string_view text)
{
    // Unstated is left out, so "unstated" on an end line parses to nullopt and is refused.
    for (const TGameEnd end : {TGameEnd::Seat0Lost, TGameEnd::Seat1Lost, TGameEnd::Seat2Lost, TGameEnd::Draw,
                               TGameEnd::Unfinished})
        if (text == EndText(end))
            return end;
    return std::nullopt;
}

bool ReadRecord(std::FILE* file, std::vector<TRecordedGame>& games, std::string& problem)
{
    std::string line;
    int number = 0;
    // refuse reads number when it is called, so it names the line just read.
    auto refuse = [&](const std::string& what) {
        problem = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    for (;;) {
        const TLineRead read = TakeLine(file, line);
        // End is tested before the count, so a clean end adds no line.
        if (read == TLineRead::End)
            break;
        ++number;
        if (read == TLineRead::Failed)
            return refuse("the file cannot be read");
        if (read == TLineRead::TooLong)
            return refuse("longer than " + std::to_string(RecordLineLimit) + " characters");
        if (line.empty())
            continue;
        if (line.rfind("game: ", 0) == 0) {
            games.emplace_back();
            games.back().Line = number;
            // 6 is the length of "game: ". The arguments stay raw for the caller to parse.
            games.back().Arguments = line.substr(6);
            continue;
        }
        if (games.empty())
            return refuse(Quoted(line) + " is before the first \"game: \" line");
        TRecordedGame& game = games.back();
        // Game lines are handled above this check, so a new game may still follow an ended one.
        if (game.End != TGameEnd::Unstated)
            return refuse(Quoted(line) + " follows the end of the game of line " + std::to_string(game.Line));
        if (line.rfind("end: ", 0) == 0) {
            // 5 is the length of "end: ".
            const auto end = ParseEnd(std::string_view(line).substr(5));
            if (!end)
                return refuse(Quoted(line) + " is not an end: loser 0, 1 or 2, draw or unfinished");
            game.End = *end;
            game.EndLine = number;
            continue;
        }
        const auto move = ParseMove(line);
        if (!move)
            return refuse(Quoted(line) + " is not a move");
        game.Moves.push_back(*move);
        game.MoveLines.push_back(number);
    }
    // An empty file, or one of blank lines only, is refused.
    if (games.empty()) {
        problem = "no game in the record";
        return false;
    }
    return true;
}
