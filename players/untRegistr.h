// The login of the human player. A name from the list of players logs in
// with its password, a new name can be registered as a new player, and the
// built-in name DefaultNames[0] plays without a password. The dialog itself
// is the window's business; here it is a seam, TRegistrDialog, so that the
// whole login runs headless in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the login dialog shows when it opens; its password field is empty.
struct TRegistrView {
    std::vector<std::string> Names;  // the items of the name box, in this order
    std::string Name;                // the text of the name box
    bool FocusOnName = false;        // else the focus goes to the password field
    bool operator==(const TRegistrView&) const = default;
};

// How the user left the dialog.
struct TRegistrAnswer {
    bool Confirmed = false;  // "Готово"; false for "Отмена" and the close box
    std::string Name;        // the text of the name box
    std::string Password;    // the text of the password field
};

class TRegistrDialog {
public:
    virtual ~TRegistrDialog() = default;
    // Shows the dialog modally, filled from view, and returns when it closes.
    virtual TRegistrAnswer ShowModal(const TRegistrView& view) = 0;
};

// The order of the name box: letter case does not count, in Latin and in
// Cyrillic alike. Names are compared in their Windows-1251 form with every
// capital of the code page folded to its small letter; "ё" sorts right
// after "е", every other character by its byte (digits before Latin before
// Cyrillic). A name the code page cannot hold sorts after all others, by its
// UTF-8 bytes. Negative, zero or positive like strcmp; zero means the names
// differ in letter case at most.
int CompareNamesIgnoringCase(std::string_view a, std::string_view b);

// What the dialog shows each time it opens: the names of rows 1..10 of
// TopList that are not empty and are not the computer players' (seats 1
// and 2), then seat 0's name or DefaultNames[0] when nobody is seated;
// sorted by CompareNamesIgnoringCase, and of names that differ in letter
// case only the first one added stays. The name box holds seat 0's name or
// DefaultNames[0]; the focus goes to the name when that is DefaultNames[0].
TRegistrView RegistrView();

// Shows the dialog until a player is seated in seat 0 or the user gives
// up; true when a player is seated. A known name logs in with its password
// and leaves its row while seated; a new name is registered, with the
// user's consent, as a player without games whose password is stored as a
// hash. Messages go through CardTable->MessageBox.
bool RegisterPlayer(TRegistrDialog& dialog);
