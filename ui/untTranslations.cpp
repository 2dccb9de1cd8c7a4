/*
 * Keeps the chosen language and the two translators installed for it in file-local state that
 * every function here shares. ApplyLanguage picks the language, drops the old translators, loads
 * new ones and installs them, and ForgetLanguage undoes all of that. For English only the
 * program's own translation is loaded, and for Russian only Qt's, since the program's texts are
 * already Russian.
 */
#include "ui/untTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/untTexts.h"

namespace {

// Empty until ApplyLanguage runs, which lets a repeated call with the same choice return without
// reloading anything.
QString Spoken;
QTranslator* Ours = nullptr;
QTranslator* Qts = nullptr;

std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

void Drop(QTranslator*& translator)
{
    // Removing before deleting keeps the application from holding a deleted translator, and
    // nulling makes a second call a no-op.
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

QString ChosenLanguage(const std::string& setting, const QLocale& desktop)
{
    if (setting == "ru" || setting == "en")
        return QString::fromStdString(setting);
    // The languages the desktop's user reads, first the one preferred: the
    // LANGUAGE variable, then the locale's messages (LC_ALL, LC_MESSAGES, LANG).
    const QStringList languages = desktop.uiLanguages();
    // An empty list gives an empty string, which falls through to "en".
    const QString first = languages.isEmpty() ? QString() : languages.front();
    return first.startsWith(QLatin1String("ru")) ? QStringLiteral("ru") : QStringLiteral("en");
}

QTranslator* LoadQtRussian()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QString ApplyLanguage(const std::string& setting)
{
    const QString language = ChosenLanguage(setting, QLocale::system());
    if (language == Spoken)
        return Spoken;
    Drop(Ours);
    Drop(Qts);
    if (language == QLatin1String("en")) {
        Ours = new QTranslator(QCoreApplication::instance());
        // On a failed load Ours is null and nothing gets installed, so the texts stay Russian.
        if (!Ours->load(QStringLiteral(":/i18n/kavenda3_en.qm"))) {
            delete Ours;
            Ours = nullptr;
        }
    } else {
        Qts = LoadQtRussian();
    }
    Spoken = language;
    SetTranslator(&TranslateWithQt);
    for (QTranslator* translator : {Qts, Ours})
        if (translator)
            QCoreApplication::installTranslator(translator);
    return Spoken;
}

QString SpokenLanguage()
{
    return Spoken;
}

void ForgetLanguage()
{
    Drop(Ours);
    Drop(Qts);
    SetTranslator(nullptr);
    Spoken.clear();
}
