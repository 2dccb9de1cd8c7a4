// The ring at the pointer while a rest of the mouse is about to act: it
// fills over the last second, with a word for what will happen ("Пас",
// "Бито", "Беру", "Сдаюсь", or the card to be played). It takes no mouse
// events: moving away, as ever, cancels the rest.
#pragma once

#include <QWidget>

class THoverRing : public QWidget {
public:
    explicit THoverRing(QWidget* parent);
    // Shows the ring with its tip near the pointer (in the parent's
    // coordinates), filled to progress (0 .. 1); scale follows the window's.
    void ShowAt(const QPointF& pointer, double progress, const QString& word, double scale);

    double Progress = 0;
    QString Word;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double Scale = 1;
};
