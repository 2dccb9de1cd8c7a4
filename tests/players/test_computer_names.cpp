// The names the computer players may be given: never one that another seat
// or a row of the list bears, so that no renaming makes two records share a
// row. Every name that is let through keeps every record whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/untProgramState.h"
#include "players/untComputerNames.h"
#include "players/untPlayerName.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

const std::string Left(DefaultNames[1]), Right(DefaultNames[2]);

// A registered player with a password, the computer players' rows, and a
// human seated (so out of the list) with games of his own.
const TGamerStat Anna{"Анна", "пароль-анны", 5, 1, 6};
const TGamerStat Human{"Игрок", "секрет", 3, 0, 3};

class ComputerNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        TopRow(1) = {Left, "", 9, 0, 9};
        TopRow(2) = Anna;
        TopRow(3) = {Right, "", 1, 0, 20};
        Seats[0] = Human;
        FetchSeats();
    }
    void TearDown() override { ResetProgramState(); }
};

std::string TakenBy(const std::string& name, const std::string& reason)
{
    return "Имя «" + name + "» уже занято: " + reason + ".\rВыберите другое имя.";
}

TEST_F(ComputerNames, ANameSomebodyBearsIsRefusedWithItsReason)
{
    const std::string byLeft = "так зовут игрока слева", byRight = "так зовут игрока справа",
                      byHuman = "под этим именем играете вы", byListed = "так зовут игрока из списка лучших";
    const struct {
        const char* Case;
        std::string NewLeft, NewRight;
        int Seat;
        std::string Message;
    } cases[] = {
        {"both kept", Left, Right, 0, ""},
        {"free names", "Вася", "Петя", 0, ""},
        {"left takes the right's name", Right, Right, 1, TakenBy(Right, byRight)},
        {"right takes the left's name", Left, Left, 2, TakenBy(Left, byLeft)},
        {"the two swapped", Right, Left, 1, TakenBy(Right, byRight)},
        {"left renamed, right takes its old name", "Вася", Left, 2, TakenBy(Left, byLeft)},
        {"both renamed alike", "Вася", "Вася", 1, TakenBy("Вася", byRight)},
        {"the seated human's name", "Игрок", Right, 1, TakenBy("Игрок", byHuman)},
        {"a registered player's name", Left, "Анна", 2, TakenBy("Анна", byListed)},
        {"blanks are dropped by the file", " Анна\t", Right, 1, TakenBy("Анна", byListed)},
        {"letter case counts", "анна", "ИГРОК", 0, ""},
        {"the own name with blanks", Left + " ", " " + Right, 0, ""},
        {"empty names stay allowed", "", " ", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const auto rows = TopList;
        const auto seats = Seats;
        const TNameRefusal refusal = CheckComputerNames(c.NewLeft, c.NewRight);
        EXPECT_EQ(refusal.Seat, c.Seat);
        EXPECT_EQ(refusal.Message, c.Message);
        EXPECT_EQ(TopList, rows) << "checking changes nothing";
        EXPECT_EQ(Seats, seats);
    }
}

// A seat without a name is not renamed at all, so what is typed for it
// takes nobody's name.
TEST_F(ComputerNames, ASeatWithoutANameIsNotChecked)
{
    Seats[1].Name.clear();
    EXPECT_EQ(CheckComputerNames("Анна", Right).Seat, 0);
    EXPECT_EQ(CheckComputerNames("Вася", "Вася").Seat, 0) << "the left seat keeps no name";
    EXPECT_EQ(CheckComputerNames(Left, Right).Seat, 0);
}

// Whatever pair of names is let through, renaming the seats as the options
// do and merging them into the list loses no record: the registered player
// keeps his row and password, and every seat finds its own row.
TEST_F(ComputerNames, EveryNameLetThroughKeepsEveryRecord)
{
    const std::vector<std::string> names{Left, Right, "Анна", "анна", "Игрок", "Вася", ""};
    int letThrough = 0;
    for (const std::string& newLeft : names)
        for (const std::string& newRight : names) {
            SetUp();
            if (CheckComputerNames(newLeft, newRight).Seat != 0)
                continue;
            ++letThrough;
            SCOPED_TRACE("«" + newLeft + "», «" + newRight + "»");
            const TGamerStat left = Seats[1], right = Seats[2];
            RenamePlayer(Seats[1].Name, newLeft);
            RenamePlayer(Seats[2].Name, newRight);
            MergeSeats();

            std::vector<TGamerStat> expected{Anna, Human, left, right};
            expected[2].Name = newLeft;
            expected[3].Name = newRight;
            for (const TGamerStat& record : expected) {
                if (record.Name.empty())
                    continue;
                int found = 0;
                for (int row = 1; row <= TopListRows; ++row)
                    if (TopRow(row).Name == record.Name) {
                        ++found;
                        EXPECT_EQ(TopRow(row), record);
                    }
                EXPECT_EQ(found, 1) << record.Name;
            }
        }
    EXPECT_GE(letThrough, 10) << "free names, kept names and letter case are let through";
}

}  // namespace
