// "Ход игры": the moves of the current game in plain Russian, one line each,
// as they happen. Not modal: it stays open beside the table while the game
// goes on, and keeps its place when closed and opened again. It leaves the
// keyboard to the table: it opens without taking it, and the keys that play
// work in it as in the table.
#pragma once

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>

#include "engine/untGameLog.h"

class TGameLogDlg : public QDialog {
public:
    explicit TGameLogDlg(QWidget* parent);
    // Shows what the log holds now: lines added since the last call are
    // appended; when a line shown has changed (a fold counts one more card)
    // or the log was cleared, the view is written anew.
    void Follow(const TGameLog& log);
    // The first place of the window: beside the table on its screen (see
    // PlaceBeside).
    void PlaceBesideTable(const QWidget* table);
    // The table's keys of play, which then work while this window is active.
    void ShareKeys(const QList<QAction*>& keys);
    QPlainTextEdit* Text;

private:
    std::vector<std::string> Shown;  // the lines in the view
};

// The frame of a window of a frame size, beside the table's frame within a
// screen's available area: right of the table where there is room, else
// left of it, else narrowed to the wider of the two sides when that is not
// too narrow to read; only a screen with no room beside the table has it
// over the table, at the screen's edge on the wider side, away from the
// human's hand in the middle. Level with the table's top, within the screen.
QRect PlaceBeside(const QRect& available, const QRect& table, const QSize& size);
