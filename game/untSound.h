// The seam between the sound effects and whatever plays them: the table
// window installs a real player, tests and tools a recording one or none.
#pragma once

#include <string>
#include <vector>

class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    // Starts playing the file and returns at once; a new file stops the one
    // playing. A missing or unreadable file plays nothing and reports nothing.
    virtual void Play(const std::string& path) = 0;
};

// Installs the player (not owned); nullptr makes the program silent.
void SetSoundPlayer(TSoundPlayer* player);
void PlaySoundFile(const std::string& path);

// The folder of the running executable, with a trailing '/'.
std::string ExecutableFolder();

// Remembers every file asked for, in order.
class TSoundLog : public TSoundPlayer {
public:
    std::vector<std::string> Played;
    void Play(const std::string& path) override { Played.push_back(path); }
};
