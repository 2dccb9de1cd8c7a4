/*
 * Plays one sound at a time from a cache of QSoundEffect objects keyed by path, each one created
 * on its first request.
 */
#include "ui/untSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

void TQtSoundPlayer::Play(const std::string& path)
{
    auto found = Effects.find(path);
    if (found == Effects.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        const QString file = QString::fromStdString(path);
        // A file that is not there is remembered as silence.
        if (QFileInfo::exists(file))
            effect->setSource(QUrl::fromLocalFile(file));
        found = Effects.emplace(path, std::move(effect)).first;
    }
    QSoundEffect* effect = found->second.get();
    // The previous sound is stopped even when the new file is missing, so a silent request still
    // cuts it off.
    if (Playing && Playing != effect)
        Playing->stop();
    if (effect->source().isEmpty())
        return;
    effect->play();
    Playing = effect;
}
