// The tool bar's and menu's icons, drawn by the program itself. Each is a set
// of shapes on a 16 × 16 square, painted afresh at whatever size and device
// pixel ratio the icon is asked for, so a large tool bar shows it sharp.
#pragma once

#include <QIcon>

class QPainter;

QIcon NewGameIcon();
QIcon OptionsIcon();
QIcon QuitIcon();
QIcon AboutIcon();
QIcon HomePageIcon();
QIcon EmailIcon();
QIcon LastBoutIcon();

// The shapes of each icon, in the 16 × 16 square, for the icons above and for
// checking them.
void PaintNewGameIcon(QPainter& p);
void PaintOptionsIcon(QPainter& p);
void PaintQuitIcon(QPainter& p);
void PaintAboutIcon(QPainter& p);
void PaintHomePageIcon(QPainter& p);
void PaintEmailIcon(QPainter& p);
void PaintLastBoutIcon(QPainter& p);
