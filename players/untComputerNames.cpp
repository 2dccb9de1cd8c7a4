#include "players/untComputerNames.h"

#include "base/untTexts.h"
#include "players/untPlayerName.h"
#include "players/untTop.h"

namespace {

// What the seat will be called once the options are applied: the renaming
// skips a seat without a name.
std::string NameAfterRenaming(int seat, const std::string& typed)
{
    return Seats[seat].Name.empty() ? std::string() : typed;
}

bool InTheList(const std::string& name)
{
    for (int row = 1; row <= TopListRows; ++row)
        if (StoredName(TopRow(row).Name) == name)
            return true;
    return false;
}

std::string Taken(const std::string& name, const std::string& reason)
{
    return Arg(Tr("ComputerNames", "Имя «%1» уже занято: %2.\rВыберите другое имя."), {name, reason});
}

// Why seat may not take typed while the other computer seat is to be
// called otherTyped; "" when it may.
std::string Refusal(int seat, const std::string& typed, const std::string& otherTyped)
{
    const std::string name = StoredName(typed);
    if (Seats[seat].Name.empty() || name.empty() || name == StoredName(Seats[seat].Name))
        return {};
    const int other = seat == hLeft ? hRight : hLeft;
    if (name == StoredName(Seats[other].Name) || name == StoredName(NameAfterRenaming(other, otherTyped)))
        return Taken(name, other == hLeft ? Tr("ComputerNames", "так зовут игрока слева") : Tr("ComputerNames", "так зовут игрока справа"));
    if (name == StoredName(Seats[0].Name))
        return Taken(name, Tr("ComputerNames", "под этим именем играете вы"));
    if (InTheList(name))
        return Taken(name, Tr("ComputerNames", "так зовут игрока из списка лучших"));
    return {};
}

}  // namespace

TNameRefusal CheckComputerNames(const std::string& left, const std::string& right)
{
    if (std::string message = Refusal(1, left, right); !message.empty())
        return {1, std::move(message)};
    if (std::string message = Refusal(2, right, left); !message.empty())
        return {2, std::move(message)};
    return {};
}
