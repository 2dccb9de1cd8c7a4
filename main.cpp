// "Кавенда" на троих: a Durak card game for three seats.
// Creates the application and the table, then runs the message loop.
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "game/untRandom.h"
#include "settings/untOptions.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Randomize();

    // The table itself is still to come; until then the window shows the
    // empty table in its colour.
    QWidget table;
    table.setWindowTitle(QStringLiteral("\"Кавенда\" на троих!"));
    table.setFixedSize(592, 434);
    QPalette palette = table.palette();
    palette.setColor(QPalette::Window, QColor(Table & 0xFF, (Table >> 8) & 0xFF, (Table >> 16) & 0xFF));
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    table.show();
    return app.exec();
}
