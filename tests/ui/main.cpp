// The window's tests need a QApplication before any widget exists.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program speaks the desktop's language; the tests read its Russian
    // texts, so the desktop they run on prefers Russian (English.* choose
    // English in the settings).
    qputenv("LANGUAGE", "ru");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
