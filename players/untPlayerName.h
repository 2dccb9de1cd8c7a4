// How a typed player name is taken. The settings file drops the blanks
// around a value when it reads it, so a name is stored and compared without
// them from the start: " Вася" and "Вася" are one player, and a name that
// differs from another only by its blanks would become that name at the
// next start. Letter case counts, as in every lookup of the records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The name without the blanks and tabs around it.
std::string StoredName(std::string_view typed);

// The longest name the login box takes, in characters: Qt's limit for a
// line edit, which the box keeps. A name read from the settings file is cut
// to it, so that a file edited by hand cannot put a name of megabytes into
// every list and label that shows names.
constexpr std::size_t MaxNameLength = 32767;

// The first MaxNameLength characters of a UTF-8 name; a shorter name as it is.
std::string CutName(std::string_view utf8);
