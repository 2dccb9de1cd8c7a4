/*
 * Passes sound effects to whichever player is installed, and with none installed plays nothing.
 * PlayEffect checks SoundEnabled and the index, then builds the name from EffectNames plus ".WAV".
 * SoundFile finds the file beside the executable first, then under the installed share folder.
 */
#include "base/untSound.h"

#include "base/untOptions.h"

#include <filesystem>
#include <system_error>

namespace {
TSoundPlayer* currentPlayer = nullptr;
}

void SetSoundPlayer(TSoundPlayer* player)
{
    currentPlayer = player;
}

void PlaySoundFile(const std::string& path)
{
    if (currentPlayer)
        currentPlayer->Play(path);
}

#ifndef KAVENDA_SOUNDS_FROM_BIN
#define KAVENDA_SOUNDS_FROM_BIN "../share/kavenda3/sounds/"
#endif
const char* const InstalledSoundsFromExecutable = KAVENDA_SOUNDS_FROM_BIN;

std::string SoundFile(const std::string& executableFolder, const std::string& fileName)
{
    // The error_code overloads make a missing or unreadable path test false instead of throwing.
    std::error_code error;
    const std::string beside = executableFolder + fileName;
    if (std::filesystem::is_regular_file(beside, error))
        return beside;
    const std::string installed = executableFolder + InstalledSoundsFromExecutable + fileName;
    if (std::filesystem::is_regular_file(installed, error))
        return installed;
    return beside;
}

std::string ExecutableFolder()
{
    // Resolved once through the Linux /proc link. When it cannot be read, paths fall back to the
    // working directory.
    static const std::string folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return std::string("./");
        return exe.parent_path().string() + "/";
    }();
    return folder;
}

void PlayEffect(int index)
{
    if (!SoundEnabled || index < 0 || index >= static_cast<int>(EffectNames.size()))
        return;
    PlaySoundFile(SoundFile(ExecutableFolder(), std::string(EffectNames[index]) + ".WAV"));
}
