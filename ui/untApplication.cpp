#include "ui/untApplication.h"

#include <QMessageBox>
#include <exception>

TKavendaApplication::TKavendaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKavendaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromUtf8(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QStringLiteral("Непредвиденная ошибка"));
    }
    return false;
}
