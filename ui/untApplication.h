// The application object: Qt's, with the program's general error handler.
// An error raised while an event is handled (a drawing failure, a rule the
// engine finds broken) is shown in a message box and the program goes on.
#pragma once

#include <QApplication>

// The program's name as its windows and error boxes show it.
QString ProgramTitle();

class TKavendaApplication : public QApplication {
public:
    TKavendaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Hints (tool tips) of every window stay this long, whatever their length.
void LetHintsStay(int milliseconds);
