/*
 * Passes each sound request to the installed player, or drops it when none is installed; the
 * executable's folder is read once from /proc/self/exe.
 */
#include "game/untSound.h"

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

std::string ExecutableFolder()
{
    static const std::string folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        // Falls back to "./" when the link cannot be read.
        if (error)
            return std::string("./");
        return exe.parent_path().string() + "/";
    }();
    return folder;
}
