// How a typed player name is taken. The settings file drops the blanks
// around a value when it reads it, so a name is stored and compared without
// them from the start: " Вася" and "Вася" are one player, and a name that
// differs from another only by its blanks would become that name at the
// next start. Letter case counts, as in every lookup of the records.
#pragma once

#include <string>
#include <string_view>

// The name without the blanks and tabs around it.
std::string StoredName(std::string_view typed);
