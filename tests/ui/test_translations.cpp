// Qt's own dialogs speak Russian once the program has installed Qt's
// translation, as it does at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include "ui/untTranslations.h"

namespace {

bool IsRussian(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))) &&
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

TEST(Translations, TheColourChooserSpeaksRussian)
{
    // The setup installs Qt's translations; without them this is a fault.
    QTranslator* translator = LoadQtRussian();
    ASSERT_NE(translator, nullptr) << "no qtbase_ru in "
                                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    QCoreApplication::installTranslator(translator);

    QColorDialog chooser;
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    const QString title = chooser.windowTitle();
    auto* buttons = chooser.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    QStringList labels;
    for (const QLabel* label : chooser.findChildren<QLabel*>())
        labels << label->text();

    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_TRUE(IsRussian(title)) << title.toStdString();
    EXPECT_NE(title, QStringLiteral("Select Color"));
    EXPECT_TRUE(IsRussian(QString(cancel).remove(QLatin1Char('&')))) << cancel.toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("&Basic colors"))) << labels.join(u' ').toStdString();
    // Taken away again, the texts are Qt's own: the Russian came from the file.
    EXPECT_EQ(QColorDialog().windowTitle(), QStringLiteral("Select Color"));
}

}  // namespace
