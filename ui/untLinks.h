// The program's home page and its author's address, opened by the menu's
// "Домашняя страница" and "Письмо автору" and by the about box's links.
#pragma once

#include <QDesktopServices>
#include <QUrl>

inline constexpr const char* HomePageAddress = "https://kavenda3.example.org/";
inline constexpr const char* AuthorEmail = "kavenda3@example.org";

// Hands an address to the program the desktop has for it (a browser, a mail
// program); false when there is none. Tests put one that fails in its place.
inline bool (*OpenAddress)(const QUrl& url) = &QDesktopServices::openUrl;
