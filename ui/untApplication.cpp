#include "ui/untApplication.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>

namespace {

void ShowError(const QString& message)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // Else the table's window, when it is up.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!owner && window->inherits("QMainWindow") && window->isVisible())
            owner = window;
    QMessageBox::critical(owner, ProgramTitle(), message);
}

// Gives a widget's hint its stay just before Qt shows it, so that the
// widgets of dialogs made later get it too.
class THintStay : public QObject {
public:
    THintStay(int milliseconds, QObject* parent) : QObject(parent), Milliseconds(milliseconds) {}
    int Milliseconds;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType())
            static_cast<QWidget*>(watched)->setToolTipDuration(Milliseconds);
        return false;
    }
};

}  // namespace

QString ProgramTitle()
{
    return QCoreApplication::translate("TKavendaApplication", "\"Кавенда\" на троих!");
}

TKavendaApplication::TKavendaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKavendaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QCoreApplication::translate("TKavendaApplication", "Непредвиденная ошибка"));
    }
    return false;
}

void LetHintsStay(int milliseconds)
{
    // One filter for the application, gone with it.
    static QPointer<THintStay> filter;
    if (filter) {
        filter->Milliseconds = milliseconds;
        return;
    }
    filter = new THintStay(milliseconds, qApp);
    qApp->installEventFilter(filter);
}
