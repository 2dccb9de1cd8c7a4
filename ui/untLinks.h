// The program's home page and its author's address, opened by the menu's
// "Домашняя страница" and "Письмо автору" and by the about box's links.
#pragma once

inline constexpr const char* HomePageAddress = "https://kavenda3.example.org/";
inline constexpr const char* AuthorEmail = "kavenda3@example.org";
