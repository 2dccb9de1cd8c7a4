// Qt's own windows and texts (the colour chooser, the standard buttons, the
// edit fields' menus) speak the program's language, Russian, through the
// translation that Qt ships for itself.
#pragma once

class QCoreApplication;
class QTranslator;

// Loads Qt's Russian translation (qtbase_ru) from Qt's translations folder
// and installs it in app, which owns it. Returns the translator, or nullptr
// when the file cannot be loaded: Qt's texts then stay English, which is no
// reason to keep the game from starting.
QTranslator* InstallRussianTranslation(QCoreApplication& app);
