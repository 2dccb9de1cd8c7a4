// The layers of the program's sources: every #include "..." points to a file
// of its own layer or a lower one. The layers are read from the table in the
// README's layout section, so that the order is written down exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The folders whose sources are checked, and the single files beside them.
const std::vector<std::string> CheckedFolders{"base", "game",  "ai",    "players", "settings",
                                              "ui",   "tools", "bench", "support", "tests", "fuzz"};
const std::vector<std::string> CheckedFiles{"main.cpp"};
// The programs' folders: what lies in one is included from that folder only;
// whatever two of them share lives in support/.
const std::vector<std::string> ProgramFolders{"tools", "bench", "tests", "fuzz"};

// An entry of the table: a folder ("ai/"), a module without its extension
// ("game/untRules", both .h and .cpp) or a whole file name ("main.cpp").
using TLayers = std::map<std::string, int>;

// The rows "| <layer> | <what> | `entry`, `entry` |" of the text; other rows
// and lines are passed over.
TLayers ParseLayers(std::istream& text)
{
    static const std::regex row(R"(^\|\s*([0-9]+)\s*\|.*\|([^|]*)\|\s*$)");
    static const std::regex entry("`([^`]+)`");
    TLayers layers;
    std::string line;
    while (std::getline(text, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, row))
            continue;
        const int layer = std::stoi(m[1]);
        const std::string cell = m[2];
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), entry); it != std::sregex_iterator(); ++it)
            layers[(*it)[1]] = layer;
    }
    return layers;
}

// The layer of a file named relative to the root ("game/untRules.cpp"): the
// longest entry that covers it wins, so a module is placed apart from its
// folder.
std::optional<int> LayerOf(const TLayers& layers, const std::string& file)
{
    const std::string stem = fs::path(file).replace_extension().generic_string();
    std::optional<int> found;
    std::size_t longest = 0;
    for (const auto& [name, layer] : layers) {
        const bool folder = !name.empty() && name.back() == '/';
        const bool covers = folder ? file.compare(0, name.size(), name) == 0 : (name == stem || name == file);
        if (covers && name.size() > longest) {
            found = layer;
            longest = name.size();
        }
    }
    return found;
}

struct TInclude {
    std::string File;  // relative to the root
    int Line;
    std::string Target;  // relative to the root, or as written when no file has that name
    bool Found;
};

// Every #include "..." of the file. A name is looked up from the root first
// (the project's own way of writing them), then beside the including file.
std::vector<TInclude> IncludesOf(const fs::path& root, const std::string& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<TInclude> found;
    std::ifstream in(root / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include))
            continue;
        const std::string written = m[1];
        TInclude inc{file, number, written, true};
        if (fs::is_regular_file(root / written)) {
            inc.Target = fs::path(written).lexically_normal().generic_string();
        } else {
            const fs::path beside = fs::path(file).parent_path() / written;
            inc.Found = fs::is_regular_file(root / beside);
            if (inc.Found)
                inc.Target = beside.lexically_normal().generic_string();
        }
        found.push_back(inc);
    }
    return found;
}

bool IsSource(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The checked sources, relative to the root, in a fixed order.
std::vector<std::string> SourcesUnder(const fs::path& root)
{
    std::vector<std::string> files;
    for (const std::string& folder : CheckedFolders) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    for (const std::string& file : CheckedFiles)
        if (fs::is_regular_file(root / file))
            files.push_back(file);
    std::sort(files.begin(), files.end());
    return files;
}

std::string TopFolder(const std::string& file)
{
    const std::size_t slash = file.find('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// One message per fault: a file the table does not place, an include that
// names no file, an include that points to a higher layer, and one that
// reaches into another program's folder.
std::vector<std::string> CheckLayers(const fs::path& root, const TLayers& layers)
{
    std::vector<std::string> faults;
    for (const std::string& file : SourcesUnder(root)) {
        const std::optional<int> own = LayerOf(layers, file);
        if (!own) {
            faults.push_back(file + ": no layer in the README's table");
            continue;
        }
        for (const TInclude& inc : IncludesOf(root, file)) {
            const std::string where = file + ":" + std::to_string(inc.Line) + ": ";
            if (!inc.Found) {
                faults.push_back(where + "includes \"" + inc.Target + "\", which names no file");
                continue;
            }
            const std::optional<int> target = LayerOf(layers, inc.Target);
            if (!target)
                faults.push_back(where + "includes " + inc.Target + ", which has no layer in the README's table");
            else if (*target > *own)
                faults.push_back(where + "layer " + std::to_string(*own) + " includes " + inc.Target + " of layer " +
                                 std::to_string(*target));
            const std::string folder = TopFolder(inc.Target);
            if (folder != TopFolder(file) &&
                std::find(ProgramFolders.begin(), ProgramFolders.end(), folder) != ProgramFolders.end())
                faults.push_back(where + "includes " + inc.Target + " from the folder of another program; " +
                                 "what programs share belongs in support/");
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// ---------------------------------------------------------------- the checker

TEST(IncludeLayersChecker, ReadsTheTableAndPlacesModulesApartFromTheirFolders)
{
    std::istringstream readme("# Title\n"
                              "| folder | what |\n"
                              "|---|---|\n"
                              "| `game/` | not a layer row |\n"
                              "| layer | what | folders and files |\n"
                              "|---|---|---|\n"
                              "| 1 | base | `base/`, `game/untTypes` |\n"
                              "| 2 | rules | `game/untRules` |\n"
                              "| 4 | engine | `game/` |\n"
                              "| 5 | programs | `main.cpp`, `tools/` |\n");
    const TLayers layers = ParseLayers(readme);
    EXPECT_EQ(layers, (TLayers{{"base/", 1}, {"game/untTypes", 1}, {"game/untRules", 2}, {"game/", 4},
                               {"main.cpp", 5}, {"tools/", 5}}));

    EXPECT_EQ(LayerOf(layers, "base/untCodePage.h"), 1);
    EXPECT_EQ(LayerOf(layers, "game/untTypes.h"), 1);
    EXPECT_EQ(LayerOf(layers, "game/untTypes.cpp"), 1);
    EXPECT_EQ(LayerOf(layers, "game/untRules.cpp"), 2);
    EXPECT_EQ(LayerOf(layers, "game/untRulesExtra.cpp"), 4) << "a module's name is no prefix of another's";
    EXPECT_EQ(LayerOf(layers, "game/untGame.h"), 4);
    EXPECT_EQ(LayerOf(layers, "tools/sim/main.cpp"), 5);
    EXPECT_EQ(LayerOf(layers, "main.cpp"), 5);
    EXPECT_EQ(LayerOf(layers, "ai/untAI.h"), std::nullopt);
    EXPECT_EQ(LayerOf(layers, "basement/x.h"), std::nullopt) << "a folder covers only what lies in it";
}

TEST(IncludeLayersChecker, NamesTheFileTheLineAndBothLayersOfAnUpwardInclude)
{
    TTempFolder root;
    Write(root.Path / "game/untTypes.h", "#pragma once\n");
    Write(root.Path / "game/untRules.h", "#pragma once\n#include \"game/untTypes.h\"\n");
    Write(root.Path / "game/untRules.cpp", "#include \"game/untRules.h\"\n\n  #  include \"game/untGame.h\"\n");
    Write(root.Path / "game/untGame.h", "#pragma once\n#include <vector>\n#include \"game/untRules.h\"\n");
    Write(root.Path / "main.cpp", "#include \"game/untGame.h\"\n");
    const TLayers layers{{"game/untTypes", 1}, {"game/untRules", 2}, {"game/", 4}, {"main.cpp", 5}};

    EXPECT_EQ(CheckLayers(root.Path, layers),
              std::vector<std::string>{"game/untRules.cpp:3: layer 2 includes game/untGame.h of layer 4"});
}

TEST(IncludeLayersChecker, AFileOrAnIncludeOutsideTheTableIsAFault)
{
    TTempFolder root;
    Write(root.Path / "game/untTypes.h", "#pragma once\n#include \"missing.h\"\n");
    Write(root.Path / "ai/untAI.h", "#pragma once\n");
    Write(root.Path / "ui/untMain.cpp", "#include \"untMain.h\"\n#include \"ai/untAI.h\"\n");
    Write(root.Path / "ui/untMain.h", "#pragma once\n");
    const TLayers layers{{"game/", 1}, {"ui/", 5}};

    EXPECT_EQ(CheckLayers(root.Path, layers),
              (std::vector<std::string>{"ai/untAI.h: no layer in the README's table",
                                        "game/untTypes.h:2: includes \"missing.h\", which names no file",
                                        "ui/untMain.cpp:2: includes ai/untAI.h, which has no layer in the README's table"}))
        << "an include beside the including file is found there";
}

TEST(IncludeLayersChecker, ProgramsShareCodeOnlyThroughSupport)
{
    TTempFolder root;
    Write(root.Path / "tests/ui/Person.h", "#pragma once\n");
    Write(root.Path / "tests/ui/test_window.cpp", "#include \"tests/ui/Person.h\"\n#include \"support/Folder.h\"\n");
    Write(root.Path / "tools/sim/untSim.h", "#pragma once\n");
    Write(root.Path / "support/Folder.h", "#pragma once\n");
    Write(root.Path / "bench/bench_window.cpp",
          "#include \"tests/ui/Person.h\"\n#include \"support/Folder.h\"\n#include \"tools/sim/untSim.h\"\n");
    const TLayers layers{{"tests/", 5}, {"tools/", 5}, {"bench/", 5}, {"support/", 5}};

    EXPECT_EQ(CheckLayers(root.Path, layers),
              (std::vector<std::string>{
                  "bench/bench_window.cpp:1: includes tests/ui/Person.h from the folder of another program; "
                  "what programs share belongs in support/",
                  "bench/bench_window.cpp:3: includes tools/sim/untSim.h from the folder of another program; "
                  "what programs share belongs in support/"}));
}

// ------------------------------------------------------------- the program

TEST(IncludeLayers, TheReadmeTableNamesFiveLayers)
{
    std::ifstream readme(fs::path(KAVENDA_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(readme) << "README.md not found in " << KAVENDA_SOURCE_DIR;
    const TLayers layers = ParseLayers(readme);
    std::vector<int> numbers;
    for (const auto& [name, layer] : layers)
        numbers.push_back(layer);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IncludeLayers, EveryIncludePointsToItsOwnLayerOrALowerOne)
{
    const fs::path root(KAVENDA_SOURCE_DIR);
    std::ifstream readme(root / "README.md");
    ASSERT_TRUE(readme);
    const TLayers layers = ParseLayers(readme);
    ASSERT_FALSE(layers.empty()) << "no layer table in README.md";
    ASSERT_GT(SourcesUnder(root).size(), 50u) << "the sources were not found under " << root;

    const std::vector<std::string> faults = CheckLayers(root, layers);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
