// The settings file and the four exchanges around the control values
// (OptionValues): the file is read into the controls (LoadOptions), the
// controls are copied into the settings (ApplyOptions) or back from them
// when the user cancels the dialog (RestoreOptions), and the file is written
// from the controls (SaveOptions). The file also holds the list of the ten
// best players and the debug switch Spy.
//
// The caller resolves the file's path (see untSettingsPath.h); everything
// here runs on the user-interface thread.
#pragma once

#include <string>
#include <vector>
#include <string_view>

#include "settings/untIniFile.h"

// A control's or tab page's name without its two-letter type prefix, which
// is the key or section it is stored under: "semGamerCard" -> "mGamerCard",
// "tsGame" -> "Game". "" for a name shorter than three characters.
std::string KeyName(std::string_view name);

// Reads the file into OptionValues, rows 1..10 of TopList, the seats'
// statistics (FetchSeats), the window's size and state and Spy. A missing key, or a missing or unreadable
// file, leaves the current value; values out of a spin edit's range are
// brought into it. No other setting changes: ApplyOptions follows.
// A computer player named in the file (AI1Name, AI2Name) whose name has a
// row in the list takes that row; without one he takes the row of his
// built-in name, which ApplyOptions then renames.
// Tells what was found at path. unkeptNames, when given, receives the names
// read (players of the list, computer players) that hold a character the
// file's code page lacks: the session knows them as they are, the file will
// keep them with '?' for that character (StorableName).
TIniSource LoadOptions(const std::string& path, std::vector<std::string>* unkeptNames = nullptr);

// LoadOptions for the main window's start. A file that is there but cannot
// be read (no permission to read it, a folder or a device in its place) is
// left as it is: the game starts with the defaults, the user is told so in
// a warning box, and the result is false: that file must not be saved over,
// or its player list would be lost to the defaults. Names the file cannot
// keep as they are are told in a warning box too, once, with the form the
// file will keep them in; the file is saved all the same.
bool LoadOptionsReporting(const std::string& path);

// Writes OptionValues, the window's size and state and, after MergeSeats,
// rows 1..10 of TopList to the file. The computer players' names and Spy are never written; whatever
// else the file holds stays as it is. Plain-text passwords from an old file
// are stored as hashes from now on (in the records too).
//
// The whole file is composed in memory and then replaced in one step, so a
// failure leaves the old file whole. It throws EIniWriteError, whose
// message is "Unable to write to <path>". basePath names the file whose
// other contents are kept when it is not the one written (the copy shipped
// beside an installed program, before the user has a file of his own);
// empty means path itself. When that file is there but cannot be read or
// is too large to be read, it is not saved over either: the message then
// says why.
void SaveOptions(const std::string& path, const std::string& basePath = {});

// SaveOptions for the main window's close: a failure is shown in an error
// box (caption "Ошибка", the EIniWriteError's message) and gives false.
// The window closes whatever this returns; the message was the user's only
// business, and a read-only file must not keep the program from ending.
bool SaveOptionsReporting(const std::string& path, const std::string& basePath = {});

// What applying the options changed that the game has to follow.
struct TOptionsChange {
    // The hand size or the first portion differs from the settings before:
    // a game in progress was dealt by other rules.
    bool DealingRulesChanged = false;
};

// OptionValues into the settings: rules, names, sort order, animation (the
// window's timer interval follows at once), colours, sound and mouse. The
// game in progress is left alone; the caller hands the result to the engine
// (TDurak::FollowOptions), which resorts the human's hand, lets the window
// take the table colour and asks whether a game dealt by other rules is to be
// abandoned.
TOptionsChange ApplyOptions();

// The settings back into OptionValues (the dialog was cancelled).
void RestoreOptions();
