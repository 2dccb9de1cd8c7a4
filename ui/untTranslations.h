// The program speaks Russian, in which its texts are written, or English,
// from the translation built into it. Qt's own windows and texts (the colour
// chooser, the standard buttons, the edit fields' menus) speak the same
// language: Russian through the translation that Qt ships for itself,
// English as Qt is written.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

class QLocale;
class QTranslator;

// "ru" or "en": the setting's language, or for an empty or unknown setting
// the desktop's, Russian for a Russian locale and English otherwise.
QString ChosenLanguage(const std::string& setting, const QLocale& desktop);

// Makes the program speak the language chosen for setting: installs the
// translations in the application (which owns them) and hands the engine a
// translator for its texts. Every window hears of a change through Qt's
// LanguageChange event. A translation that cannot be loaded leaves those
// texts in their source language, which is no reason to keep the game from
// starting. Returns the language now spoken.
QString ApplyLanguage(const std::string& setting);

// The language ApplyLanguage set last, "" before it ran.
QString SpokenLanguage();

// Loads Qt's Russian translation (qtbase_ru) from Qt's translations folder;
// nullptr when the file cannot be loaded.
QTranslator* LoadQtRussian();

// Takes every translation away again, as before ApplyLanguage first ran: the
// program's texts in Russian, Qt's own in English.
void ForgetLanguage();

// Gives a widget its texts, and gives them again whenever the program's
// language changes; the widget lives as long as the main window.
class TLanguageFollower : public QObject {
public:
    TLanguageFollower(QWidget* widget, std::function<void()> translate)
        : QObject(widget), Translate(std::move(translate))
    {
        Translate();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            Translate();
        return false;
    }

private:
    std::function<void()> Translate;
};
