// The tool bar's and menu's icons, drawn by the program itself at 16 × 16.
#pragma once

#include <QIcon>

QIcon NewGameIcon();
QIcon OptionsIcon();
QIcon QuitIcon();
QIcon AboutIcon();
QIcon HomePageIcon();
QIcon EmailIcon();
