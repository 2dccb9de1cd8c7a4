#include "players/untRegistr.h"

#include <algorithm>

#include "base/untCodePage.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "players/untPasswords.h"
#include "players/untPlayerName.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// The small letter of a Windows-1251 byte, as the code page's own lower
// casing has it: Latin A..Z, Russian А..Я and Ё, and the Ukrainian,
// Belarusian and Serbian capitals scattered over 0x80..0xBD.
unsigned char LowerAnsi(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x80: return 0x90;  // Ђ
    case 0x81: return 0x83;  // Ѓ
    case 0x8A: return 0x9A;  // Љ
    case 0x8C: return 0x9C;  // Њ
    case 0x8D: return 0x9D;  // Ќ
    case 0x8E: return 0x9E;  // Ћ
    case 0x8F: return 0x9F;  // Џ
    case 0xA1: return 0xA2;  // Ў
    case 0xA3: return 0xBC;  // Ј
    case 0xA5: return 0xB4;  // Ґ
    case 0xA8: return 0xB8;  // Ё
    case 0xAA: return 0xBA;  // Є
    case 0xAF: return 0xBF;  // Ї
    case 0xB2: return 0xB3;  // І
    case 0xBD: return 0xBE;  // Ѕ
    default: return c;
    }
}

// A name as the name box orders it: two steps per byte leave room to put
// "ё" (0xB8, far below "а" in the code page) right after "е" (0xE5).
std::u16string NameOrderKey(std::string_view name)
{
    constexpr unsigned char SmallYo = 0xB8, SmallYe = 0xE5;
    std::u16string key;
    std::string ansi;
    if (!Utf8ToAnsi(name, ansi)) {
        for (const char c : name)
            key.push_back(static_cast<char16_t>(0x200 + static_cast<unsigned char>(c)));
        return key;
    }
    for (const char c : ansi) {
        const unsigned char lower = LowerAnsi(static_cast<unsigned char>(c));
        key.push_back(lower == SmallYo ? static_cast<char16_t>(SmallYe * 2 + 1) : static_cast<char16_t>(lower * 2));
    }
    return key;
}

// Whether a typed name or password can be kept: the settings file holds
// Windows-1251 text, one value per line, so a character outside the code
// page or a control character (a line break above all) would be lost or
// break the file at the next save.
bool Storable(std::string_view text)
{
    std::string ansi;
    return Utf8ToAnsi(text, ansi) &&
           std::none_of(ansi.begin(), ansi.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void ShowError(const std::string& text)
{
    CardTable->MessageBox(text, Tr("Registr", "Ошибка"), TMsgIcon::Error, TMsgButtons::Ok);
}

// The reason a typed name and password cannot be used, "" when they can.
std::string Refusal(const std::string& name, const std::string& password)
{
    // An empty name would match an unused row of the list, and a seat with
    // an empty name means that nobody is seated: it cannot be a player.
    if (name.empty())
        return Tr("Registr", "Введите имя игрока.");
    if (!Storable(name) || !Storable(password))
        return Tr("Registr", "Имя и пароль могут содержать только русские и латинские буквы, цифры и знаки "
                             "препинания.\rПовторите регистрацию!");
    // A human under a computer player's name would share its row of the
    // list, and every merge would overwrite one record with the other.
    if (IsComputerSeatName(name))
        return Arg(Tr("Registr", "Имя %1 носит компьютерный игрок.\rВыберите другое имя."), {name});
    return {};
}

// The first of rows 1..10 with exactly this name, 0 for none.
int RowNamed(const std::string& name)
{
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == name)
            return row;
    return 0;
}

}  // namespace

int CompareNamesIgnoringCase(std::string_view a, std::string_view b)
{
    return NameOrderKey(a).compare(NameOrderKey(b));
}

TRegistrView RegistrView()
{
    TRegistrView view;
    const auto add = [&view](const std::string& name) {
        const auto place = std::lower_bound(view.Names.begin(), view.Names.end(), name,
                                            [](const std::string& item, const std::string& wanted) {
                                                return CompareNamesIgnoringCase(item, wanted) < 0;
                                            });
        if (place == view.Names.end() || CompareNamesIgnoringCase(*place, name) != 0)
            view.Names.insert(place, name);
    };
    for (int row = 1; row <= TopListRows; ++row) {
        const std::string& name = TopRow(row).Name;
        if (!name.empty() && !IsComputerSeatName(name))
            add(name);
    }
    view.Name = Seats[0].Name.empty() ? std::string(DefaultNames[0]) : Seats[0].Name;
    add(view.Name);
    view.FocusOnName = view.Name == DefaultNames[0];
    return view;
}

bool RegisterPlayer(TRegistrDialog& dialog)
{
    for (;;) {
        const TRegistrAnswer answer = dialog.ShowModal(RegistrView());
        if (!answer.Confirmed)
            return false;
        // Without its blanks, or " Вася" would log in today and be "Вася"
        // after the next start.
        const std::string name = StoredName(answer.Name);
        const bool defaultName = name == DefaultNames[0];
        // The built-in player has no password, whatever was typed.
        const std::string password = defaultName ? std::string() : answer.Password;
        if (const std::string refusal = Refusal(name, password); !refusal.empty()) {
            ShowError(refusal);
            continue;
        }

        // The player seated so far goes back into the list first, so that
        // he can be found there, and so can the one seated before him.
        MergeSeats();

        if (const int row = RowNamed(name)) {
            TGamerStat& record = TopRow(row);
            if (!PasswordMatches(record.Pass, password)) {
                ShowError(Tr("Registr", "Введен неправильный пароль.\rПопробуйте еще раз."));
                continue;
            }
            // Taken out of the list while seated; the next merge puts him
            // back. A password from an old file, or hashed more weakly than
            // the program hashes now, is hashed anew now that it is known.
            Seats[0] = record;
            Seats[0].Pass = PasswordToKeep(record.Pass, password);
            record.Clear();
            return true;
        }

        if (defaultName) {
            // The built-in player needs no registration. He keeps his
            // counters when he, or nobody, was seated; typed while another
            // player is seated he starts from zero, for that player's
            // games are already in the list under his own name and must not
            // be counted twice.
            if (Seats[0].Name != DefaultNames[0])
                Seats[0].Clear();
            Seats[0].Name = name;
            Seats[0].Pass.clear();
            return true;
        }

        const TModalResult consent = CardTable->MessageBox(
            Arg(Tr("Registr", "Игрок %1 не обнаружен в списке.\rХотите зарегистрироваться?"), {name}),
            Tr("Registr", "Внимание"), TMsgIcon::Warning,
            TMsgButtons::YesNoCancel);
        if (consent == TModalResult::No)
            continue;
        if (consent != TModalResult::Yes)
            return false;
        Seats[0] = TGamerStat{name, HashPassword(password)};
        return true;
    }
}
