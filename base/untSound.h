// The seam between the sound effects and whatever plays them: the table
// window installs a real player, tests and tools a recording one or none.
#pragma once

#include <array>
#include <string>
#include <string_view>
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

// Where an installed program keeps its sound effects, as seen from the
// folder of its executable ("../share/kavenda3/sounds/" for the standard
// layout of bin/ and share/).
extern const char* const InstalledSoundsFromExecutable;

// The file of the sound effect `fileName` for a program in the folder
// `executableFolder` (with its trailing '/'): the one beside the executable
// when it is there (a build folder, a copy in one folder), else the
// installed one when that is there, else the one beside the executable,
// which the player then skips as a missing file.
std::string SoundFile(const std::string& executableFolder, const std::string& fileName);

// Remembers every file asked for, in order.
class TSoundLog : public TSoundPlayer {
public:
    std::vector<std::string> Played;
    void Play(const std::string& path) override { Played.push_back(path); }
};

// The sound effects, by index.
enum TEffect : int {
    efTusovka = 0,
    efRazdacha = 1,
    efJump = 2,
    efHod = 3,
    efHodKozyr = 4,
    efHodErr = 5,
    efBito = 6,
    efTake = 7,
};
inline constexpr std::array<std::string_view, 8> EffectNames{
    "TUSOVKA", "RAZDACHA", "JUMP", "HOD", "HODKOZYR", "HODERR", "BITO", "TAKE"};

// Plays the effect's WAV file from the executable's folder when sound is on.
void PlayEffect(int index);
