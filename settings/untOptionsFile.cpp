#include "settings/untOptionsFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>

#include "base/untCodePage.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "players/untPasswords.h"
#include "players/untPlayerName.h"
#include "players/untTop.h"
#include "settings/untIniFile.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"

namespace {

constexpr std::string_view ScoreSection = "Score";
constexpr std::string_view DebugSection = "Debug";
constexpr std::string_view ViewSection = "View";

// The control values that the settings stand for now. The computer
// players' names are those of seats 1 and 2.
TOptionValues ValuesFromSettings()
{
    TOptionValues values;
    values.semGamerCard.SetValue(mGamerCard);
    values.seZaRazStart.SetValue(ZaRazStart);
    values.cbHintBySelecting = HintBySelecting;
    values.cbAskBreakGame = AskBreakGame;
    values.coAILevel.SetValue(AILevel);
    values.edAI1Name = Seats[1].Name;
    values.edAI2Name = Seats[2].Name;
    values.cbDoSort = SortMode != smUnsorted;
    values.SetByMast(SortMode == smBySuit || SortMode == smBySuitTrumpsApart);
    values.SetByDost(SortMode == smByRank || SortMode == smByRankTrumpsApart);
    values.cbOtdelKozir = SortMode == smBySuitTrumpsApart || SortMode == smByRankTrumpsApart;
    values.cdTable = Table;
    values.cdRamka = Ramka;
    values.cbTopOnStart = TopOnStart;
    values.cbShowCardCounts = ShowCardCounts;
    values.cbAnimateMoving = AnimateMoving;
    values.seCadrSec.SetValue(CadrSecFromFrameTime(FrameTime));
    values.seMoveVelocity.SetValue(MoveVelocity);
    values.cbAnimatePerevorot = AnimatePerevorot;
    values.semIntTrans.SetValue(mIntTrans);
    values.cbAnimateSelecting = AnimateSelecting;
    values.seComputerPause.SetValue(ComputerPause);
    values.cbSoundEnabled = SoundEnabled;
    values.cbAutoOnFly = AutoOnFly;
    values.seMouseStopDelay.SetValue(MouseStopDelay);
    values.cbAutoOnSelfFly = AutoOnSelfFly;
    values.cbShowHoverCountdown = ShowHoverCountdown;
    values.coLanguage.SetValue(OptionControl("coLanguage").ItemOfWord(Language));
    return values;
}

std::string ScoreKey(std::string_view prefix, int row)
{
    return std::string(prefix) + std::to_string(row);
}

// A name the file cannot hold (a computer player's name typed in the
// options dialog may be anything) is stored with '?' for every character
// the code page lacks and every control character, which would break the
// line; the name is still written, and so is the rest of the file.
std::string StorableName(const std::string& name)
{
    std::string result, ansi;
    size_t i = 0;
    while (i < name.size()) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                      : (lead & 0xF8) == 0xF0 ? 4 : 1;
        if (i + length > name.size())
            length = 1;
        const std::string_view character(name.data() + i, length);
        const bool storable = Utf8ToAnsi(character, ansi) && static_cast<unsigned char>(ansi[0]) >= 0x20;
        result += storable ? std::string(character) : std::string("?");
        i += length;
    }
    return result;
}

// Plain-text passwords from an old file become hashes before anything is
// written. The seats go first, so that the merge carries a seated player's
// hash into his row and the same password is not hashed twice with
// different salts; the rows of players not seated follow.
void MergeSeatsHashingPasswords()
{
    for (TGamerStat& seat : Seats)
        seat.Pass = UpgradedPassword(seat.Pass);
    MergeSeats();
    for (int row = 1; row <= TopListRows; ++row)
        TopRow(row).Pass = UpgradedPassword(TopRow(row).Pass);
}

// The computer seats were just fetched under their built-in names, and
// ApplyOptions will rename them to the names the file gives them. Once the
// list holds a row under such a name, that row is the player's: the seat
// takes it now. Otherwise the second start would fetch nothing under the
// built-in name, rename a record without games, and the next save would
// wipe the row. The first start with a new name still carries the built-in
// name's row over to it, through the rename.
void FetchRenamedComputerPlayers()
{
    for (int seat = hLeft; seat <= hRight; ++seat) {
        const std::string& name = seat == hLeft ? OptionValues.edAI1Name : OptionValues.edAI2Name;
        if (name.empty() || name == Seats[seat].Name)
            continue;
        for (int row = 1; row <= TopListRows; ++row)
            if (TopRow(row).Name == name) {
                Seats[seat] = TopRow(row);
                break;
            }
    }
}

// A player's name from the file. One that holds a character that would
// break its line when written back (a NUL, a lone CR) is read in the form it
// will be saved in, so that a save and the next start see the same name: the
// same row, the same place in the list, the same bytes on the next save.
std::string ReadName(const TIniFile& ini, std::string_view section, std::string_view key,
                     const std::string& fallback)
{
    const std::string name = CutName(ini.ReadString(section, key, fallback));
    const bool breaksLine = name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    return breaksLine ? StorableName(name) : name;
}

// "left,top,width,height" of the game log window. Anything else, or a size
// out of range, leaves the window to be placed afresh. Each number is read
// as every integer of the file is, so that one beyond 32 bits is refused
// rather than wrapped, and the bounds are checked on both sides without
// taking a magnitude, which INT_MIN does not have.
void ReadLogWindowPlace(const std::string& text)
{
    std::array<int, 4> numbers{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t comma = i + 1 < numbers.size() ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos)
            return;
        const auto number = TIniFile::ParseInteger(rest.substr(0, comma));
        if (!number)
            return;
        numbers[i] = *number;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    const auto [left, top, width, height] = numbers;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(width, 100, LargestClientSide) || !within(height, 100, LargestClientSide) ||
        !within(left, -LargestClientSide, LargestClientSide) || !within(top, -LargestClientSide, LargestClientSide))
        return;
    LogWindowLeft = left;
    LogWindowTop = top;
    LogWindowWidth = width;
    LogWindowHeight = height;
}

// The names read that the file cannot store as they are, each once.
std::vector<std::string> UnkeptNames()
{
    std::vector<std::string> names;
    const auto check = [&names](const std::string& name) {
        std::string ansi;
        if (!name.empty() && !Utf8ToAnsi(name, ansi) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    check(OptionValues.edAI1Name);
    check(OptionValues.edAI2Name);
    for (int row = 1; row <= TopListRows; ++row)
        check(TopRow(row).Name);
    return names;
}

}  // namespace

std::string KeyName(std::string_view name)
{
    return name.size() < 3 ? std::string() : std::string(name.substr(2));
}

TIniSource LoadOptions(const std::string& path, std::vector<std::string>* unkeptNames)
{
    TIniSource source = TIniSource::Missing;
    const TIniFile ini = TIniFile::Load(path, &source);

    // A missing key keeps what the setting holds now, except that the
    // computer players are named by their built-in names.
    TOptionValues fallback = ValuesFromSettings();
    fallback.edAI1Name = DefaultNames[1];
    fallback.edAI2Name = DefaultNames[2];

    for (const TOptionControl& control : OptionControls) {
        const std::string section = KeyName(control.Page);
        const std::string key = KeyName(control.Name);
        switch (control.Kind) {
        case TControlKind::Spin:
        case TControlKind::Choice:
            if (!control.KeptAsWord())
                OptionValues.Spin(control.Name)
                    .SetValue(ini.ReadInteger(section, key, fallback.Spin(control.Name).Value()));
            else
                OptionValues.Spin(control.Name)
                    .SetValue(control.ItemOfWord(
                        ini.ReadString(section, key, std::string(control.Word(fallback.Spin(control.Name).Value())))));
            break;
        case TControlKind::Check:
        case TControlKind::Radio:
            // Radio buttons in file order: when both are set the later one wins.
            OptionValues.SetFlag(control.Name, ini.ReadBool(section, key, fallback.Flag(control.Name)));
            break;
        case TControlKind::Text:
            // The two computer players' names.
            OptionValues.Text(control.Name) = ReadName(ini, section, key, fallback.Text(control.Name));
            break;
        case TControlKind::Colour:
            OptionValues.Colour(control.Name) = static_cast<TColor>(
                ini.ReadInteger(section, key, static_cast<int>(fallback.Colour(control.Name))));
            break;
        }
    }

    for (int row = 1; row <= TopListRows; ++row) {
        TGamerStat& record = TopRow(row);
        record.Name = ReadName(ini, ScoreSection, ScoreKey("Name", row), "");
        record.Pass = ini.ReadString(ScoreSection, ScoreKey("Pass", row), "");
        record.Wins = ini.ReadInteger(ScoreSection, ScoreKey("Wins", row), 0);
        record.Loses = ini.ReadInteger(ScoreSection, ScoreKey("Loses", row), 0);
        record.Games = ini.ReadInteger(ScoreSection, ScoreKey("Games", row), 0);
    }
    FetchSeats();
    FetchRenamedComputerPlayers();

    // The window's place is no option of the dialog: it is read straight
    // into the settings. A size out of range (an edited file) is brought
    // into it.
    WindowSizeRemembered = ini.ReadValue(ViewSection, "WindowWidth").has_value();
    WindowWidth = std::clamp(ini.ReadInteger(ViewSection, "WindowWidth", WindowWidth), DesignClientWidth,
                             LargestClientSide);
    WindowHeight = std::clamp(ini.ReadInteger(ViewSection, "WindowHeight", WindowHeight), DesignClientHeight,
                              LargestClientSide);
    WindowMaximized = ini.ReadBool(ViewSection, "WindowMaximized", WindowMaximized);
    ReadLogWindowPlace(ini.ReadString(ViewSection, "LogWindow", ""));
    // Absent in the files of the versions before it: they counted the
    // pixels of a ratio of 1.
    WindowScale = ini.ReadInteger(ViewSection, "WindowScale", 100);
    if (WindowScale < SmallestWindowScale || WindowScale > LargestWindowScale)
        WindowScale = 100;

    Spy = ini.ReadBool(DebugSection, "Spy", Spy);
    if (unkeptNames)
        *unkeptNames = UnkeptNames();
    return source;
}

// Which names the file will keep otherwise, and how: the players learn it
// at the start, not from a record that no longer finds them.
void TellUnkeptNames(const std::string& path, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + Arg(Tr("Settings", "«%1» как «%2»"), {name, StorableName(name)});
    CardTable->MessageBox(Arg(Tr("Settings", "В файле настроек %1 есть имена с буквами, которых нет в кодировке "
                                             "Windows-1251. В этой игре они остаются как есть, а в файл будут "
                                             "сохранены со знаком «?» вместо этих букв: %2."),
                              {path, list}),
                          Tr("Settings", "Файл настроек"), TMsgIcon::Warning, TMsgButtons::Ok);
}

bool LoadOptionsReporting(const std::string& path)
{
    std::vector<std::string> unkeptNames;
    const TIniSource source = LoadOptions(path, &unkeptNames);
    if (!unkeptNames.empty())
        TellUnkeptNames(path, unkeptNames);
    if (source != TIniSource::Unreadable && source != TIniSource::TooLarge)
        return true;
    const std::string text =
        source == TIniSource::TooLarge
            ? Tr("Settings", "Файл настроек %1 больше 1 МБ, а настоящий файл настроек занимает несколько килобайт. "
                             "Игра запущена с настройками по умолчанию, и они не будут сохранены в этот файл.")
            : Tr("Settings", "Файл настроек %1 не удаётся прочитать. Игра запущена с настройками по умолчанию, и "
                             "они не будут сохранены в этот файл.");
    CardTable->MessageBox(Arg(text, {path}), Tr("Settings", "Файл настроек"), TMsgIcon::Warning, TMsgButtons::Ok);
    return false;
}

void SaveOptions(const std::string& path, const std::string& basePath)
{
    // The old file is the base: keys and sections the program does not write
    // (the computer players' names, Spy, anything added by hand) stay.
    const std::string& base = basePath.empty() ? path : basePath;
    TIniSource source = TIniSource::Missing;
    TIniFile ini = TIniFile::Load(base, &source);
    // What could not be read would be lost to the defaults. A shipped copy
    // that cannot be read only leaves the user's new file without its extras.
    if (source == TIniSource::Unreadable && base == path)
        throw EIniWriteError(
            Arg(Tr("Settings", "Файл настроек %1 не удаётся прочитать; настройки в него не сохранены."), {path}));
    if (source == TIniSource::TooLarge && base == path)
        throw EIniWriteError(Arg(Tr("Settings", "Файл настроек %1 больше 1 МБ; настройки в него не сохранены."), {path}));

    for (const TOptionControl& control : OptionControls) {
        if (control.ReadOnly)
            continue;
        const std::string section = KeyName(control.Page);
        const std::string key = KeyName(control.Name);
        switch (control.Kind) {
        case TControlKind::Spin:
        case TControlKind::Choice:
            if (!control.KeptAsWord())
                ini.WriteInteger(section, key, OptionValues.Spin(control.Name).Value());
            else
                ini.WriteString(section, key, control.Word(OptionValues.Spin(control.Name).Value()));
            break;
        case TControlKind::Check:
        case TControlKind::Radio:
            ini.WriteBool(section, key, OptionValues.Flag(control.Name));
            break;
        case TControlKind::Text:
            ini.WriteString(section, key, OptionValues.Text(control.Name));
            break;
        case TControlKind::Colour:
            ini.WriteInteger(section, key, static_cast<int>(OptionValues.Colour(control.Name)));
            break;
        }
    }

    // After the options' keys, so that they close their sections.
    ini.WriteInteger(ViewSection, "WindowWidth", WindowWidth);
    ini.WriteInteger(ViewSection, "WindowHeight", WindowHeight);
    ini.WriteBool(ViewSection, "WindowMaximized", WindowMaximized);
    if (LogWindowWidth > 0)
        ini.WriteString(ViewSection, "LogWindow",
                        std::to_string(LogWindowLeft) + "," + std::to_string(LogWindowTop) + "," +
                            std::to_string(LogWindowWidth) + "," + std::to_string(LogWindowHeight));
    // Written once it matters; a file that has it keeps it true.
    if (WindowScale != 100 || ini.ReadValue(ViewSection, "WindowScale"))
        ini.WriteInteger(ViewSection, "WindowScale", WindowScale);

    MergeSeatsHashingPasswords();  // merges the seats into the list
    for (int row = 1; row <= TopListRows; ++row) {
        const TGamerStat& record = TopRow(row);
        const std::string nameKey = ScoreKey("Name", row);
        if (!ini.WriteString(ScoreSection, nameKey, record.Name))
            ini.WriteString(ScoreSection, nameKey, StorableName(record.Name));
        // A hash is plain ASCII, so it always fits the code page.
        ini.WriteString(ScoreSection, ScoreKey("Pass", row), record.Pass);
        ini.WriteInteger(ScoreSection, ScoreKey("Wins", row), record.Wins);
        ini.WriteInteger(ScoreSection, ScoreKey("Loses", row), record.Loses);
        ini.WriteInteger(ScoreSection, ScoreKey("Games", row), record.Games);
    }

    ini.Save(path);
}

bool SaveOptionsReporting(const std::string& path, const std::string& basePath)
{
    try {
        SaveOptions(path, basePath);
        return true;
    } catch (const std::exception& error) {
        // Not only the write: whatever stops the save is shown the same way,
        // and the program still ends.
        CardTable->MessageBox(error.what(), Tr("Settings", "Ошибка"), TMsgIcon::Error, TMsgButtons::Ok);
        return false;
    }
}

TOptionsChange ApplyOptions()
{
    const TOptionValues& values = OptionValues;
    TOptionsChange change;
    // Decided before anything is copied: a running game was dealt by the old
    // rules.
    change.DealingRulesChanged =
        values.semGamerCard.Value() != mGamerCard || values.seZaRazStart.Value() != ZaRazStart;

    mGamerCard = values.semGamerCard.Value();
    ZaRazStart = values.seZaRazStart.Value();
    HintBySelecting = values.cbHintBySelecting;
    AskBreakGame = values.cbAskBreakGame;
    // From the computer players' next decision on, a game in progress too.
    AILevel = values.coAILevel.Value();

    // Copies of the old names: RenamePlayer changes the seats it reads from.
    const std::string oldLeft = Seats[1].Name;
    RenamePlayer(oldLeft, values.edAI1Name);
    const std::string oldRight = Seats[2].Name;
    RenamePlayer(oldRight, values.edAI2Name);

    SortMode = SortModeFromKeys(values.cbDoSort, values.rbByMast(), values.cbOtdelKozir);
    Table = values.cdTable;
    Ramka = values.cdRamka;

    TopOnStart = values.cbTopOnStart;
    ShowCardCounts = values.cbShowCardCounts;
    AnimateMoving = values.cbAnimateMoving;
    FrameTime = FrameTimeFromCadrSec(values.seCadrSec.Value());
    MoveVelocity = values.seMoveVelocity.Value();
    AnimatePerevorot = values.cbAnimatePerevorot;
    mIntTrans = values.semIntTrans.Value();
    AnimateSelecting = values.cbAnimateSelecting;
    ComputerPause = values.seComputerPause.Value();
    SoundEnabled = values.cbSoundEnabled;
    AutoOnFly = values.cbAutoOnFly;
    MouseStopDelay = values.seMouseStopDelay.Value();
    AutoOnSelfFly = values.cbAutoOnSelfFly;
    ShowHoverCountdown = values.cbShowHoverCountdown;
    Language = OptionControl("coLanguage").Word(values.coLanguage.Value());
    CardTable->SetAnimInterval(FrameTime);
    return change;
}

void RestoreOptions()
{
    OptionValues = ValuesFromSettings();
}
