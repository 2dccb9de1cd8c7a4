// "Ход игры": the moves of the current game in plain Russian, one line each,
// as they happen. Not modal: it stays open beside the table while the game
// goes on, and keeps its place when closed and opened again.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>

#include "game/untGameLog.h"

class TGameLogDlg : public QDialog {
public:
    explicit TGameLogDlg(QWidget* parent);
    // Shows what the log holds now: lines added since the last call are
    // appended; when a line shown has changed (a fold counts one more card)
    // or the log was cleared, the view is written anew.
    void Follow(const TGameLog& log);
    QPlainTextEdit* Text;

private:
    std::vector<std::string> Shown;  // the lines in the view
};
