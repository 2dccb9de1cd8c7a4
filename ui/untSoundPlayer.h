// Plays the sound effects with Qt Multimedia: one QSoundEffect per file,
// loaded the first time it is asked for and kept; a new effect stops the one
// still playing. A missing file or a machine without sound stays silent.
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

#include "base/untSound.h"

class TQtSoundPlayer : public TSoundPlayer {
public:
    void Play(const std::string& path) override;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> Effects;
    QSoundEffect* Playing = nullptr;
};
