// Chooses its settings file the way the program does and saves it there, so
// that a test can copy it into the layout of a build folder or an
// installation, run it as whoever runs the test, and see which file it read
// and which it wrote.
//
//   settings_where    writes the path it would read, a line, then the path
//                     it writes, a line, then saves one key there
//
// Exit status: 0 done, 2 the save failed.
#include "settings/untIniFile.h"
#include "settings/untSettingsPath.h"

#include <cstdio>
#include <exception>

int main()
{
    const TSettingsLocation location = SettingsLocation();
    std::printf("%s\n%s\n", location.LoadPath().c_str(), location.SavePath.c_str());
    std::fflush(stdout);
    try {
        TIniFile ini = TIniFile::Load(location.LoadPath());
        ini.WriteString("Game", "Where", "saved");
        MakeFolderFor(location.SavePath);
        ini.Save(location.SavePath);
    } catch (const std::exception&) {
        return 2;
    }
    return 0;
}
