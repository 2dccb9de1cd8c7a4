// "Последний кон": the bout before, as it lay on the table: who attacked
// whom, each attack card with its cover, the cards thrown in after the give-
// up, and where the cards went. Every card in it lay face up on the table.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <array>

#include "engine/untGameLog.h"

class TLastBoutDlg : public QDialog {
public:
    // faces: the card pictures the table uses (at their design size).
    TLastBoutDlg(QWidget* parent, const TGameLog& log, const std::array<QImage, CardCount>& faces);

    // The texts above and below the cards, for tests and screen readers.
    QLabel* Heading;
    QLabel* Ending;

    // What the bout says in words: heading, pairs, thrown-in cards, ending.
    static QString Describe(const TBoutRecord& bout);
};
