// The layers of the program's sources: every folder belongs to one layer,
// every #include "..." points to a file of its own layer or a lower one, and
// the modules of one layer include one another without a cycle. The layers
// are read from the table in the README's layout section, so that the order
// is written down exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The programs' folders: what lies in one is included from that folder only;
// whatever two of them share lives in support/.
const std::vector<std::string> ProgramFolders{"tools", "bench", "tests", "fuzz"};
// Top folders that hold no program sources of their own.
const std::set<std::string> Unlayered{"assets", "build", "cmake", "docs", "package"};

// The table: a top folder ("ai") and its layer.
struct TLayerTable {
    std::map<std::string, int> Layers;
    std::vector<std::string> Faults;  // entries that are not a top folder
};

// The rows "| <layer> | <what> | `folder/`, `folder/` |" of the text; other
// rows and lines are passed over. Each entry is a folder of the root, named
// with its slash; anything else (a file, a folder within a folder, a folder
// twice) is a fault, so that the folder tree stays the picture.
TLayerTable ParseLayers(std::istream& text)
{
    static const std::regex row(R"(^\|\s*([0-9]+)\s*\|.*\|([^|]*)\|\s*$)");
    static const std::regex entry("`([^`]+)`");
    TLayerTable table;
    std::string line;
    while (std::getline(text, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, row))
            continue;
        const int layer = std::stoi(m[1]);
        const std::string cell = m[2];
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), entry); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            const std::string folder = name.substr(0, name.size() - 1);
            if (name.size() < 2 || name.back() != '/' || folder.find('/') != std::string::npos)
                table.Faults.push_back("`" + name + "` is no top folder: the table lists folders only");
            else if (!table.Layers.emplace(folder, layer).second)
                table.Faults.push_back("`" + name + "` stands in the table twice");
        }
    }
    return table;
}

std::string TopFolder(const std::string& file)
{
    const std::size_t slash = file.find('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// The layer of a file named relative to the root ("rules/untRules.cpp").
std::optional<int> LayerOf(const TLayerTable& table, const std::string& file)
{
    const auto found = table.Layers.find(TopFolder(file));
    return found == table.Layers.end() ? std::nullopt : std::optional<int>(found->second);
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

// The sources under the root's folders, relative to it, in a fixed order;
// hidden folders and the unlayered ones are passed over.
std::vector<std::string> SourcesUnder(const fs::path& root)
{
    std::vector<std::string> files;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (top.is_regular_file() && IsSource(top.path()))
            files.push_back(name);
        if (!top.is_directory() || name.starts_with(".") || name.starts_with("build") || Unlayered.contains(name))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path()))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A module is a header and its source: "rules/untRules".
std::string ModuleOf(const std::string& file)
{
    return fs::path(file).replace_extension().generic_string();
}

// The first cycle among the modules' includes within one layer, written
// "a -> b -> a"; empty when there is none.
std::string CycleIn(const std::map<std::string, std::set<std::string>>& includes)
{
    enum class TMark { Unseen, OnPath, Done };
    std::map<std::string, TMark> marks;
    std::vector<std::string> path;
    std::string cycle;
    auto visit = [&](auto&& self, const std::string& module) -> bool {
        marks[module] = TMark::OnPath;
        path.push_back(module);
        if (const auto found = includes.find(module); found != includes.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == TMark::OnPath) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                        cycle += *it + " -> ";
                    cycle += next;
                    return true;
                }
                if (marks[next] == TMark::Unseen && self(self, next))
                    return true;
            }
        }
        path.pop_back();
        marks[module] = TMark::Done;
        return false;
    };
    for (const auto& [module, targets] : includes)
        if (marks[module] == TMark::Unseen && visit(visit, module))
            return cycle;
    return {};
}

// One message per fault: a file the table does not place, an include that
// names no file, an include that points to a higher layer, one that reaches
// into another program's folder, and a cycle of modules within a layer.
std::vector<std::string> CheckLayers(const fs::path& root, const TLayerTable& table)
{
    std::vector<std::string> faults = table.Faults;
    std::map<int, std::map<std::string, std::set<std::string>>> withinLayer;
    for (const std::string& file : SourcesUnder(root)) {
        const std::optional<int> own = LayerOf(table, file);
        if (!own) {
            faults.push_back(file + ": its folder has no layer in the README's table");
            continue;
        }
        withinLayer[*own][ModuleOf(file)];
        for (const TInclude& inc : IncludesOf(root, file)) {
            const std::string where = file + ":" + std::to_string(inc.Line) + ": ";
            if (!inc.Found) {
                faults.push_back(where + "includes \"" + inc.Target + "\", which names no file");
                continue;
            }
            const std::optional<int> target = LayerOf(table, inc.Target);
            if (!target)
                faults.push_back(where + "includes " + inc.Target + ", whose folder has no layer in the README's table");
            else if (*target > *own)
                faults.push_back(where + "layer " + std::to_string(*own) + " includes " + inc.Target + " of layer " +
                                 std::to_string(*target));
            else if (*target == *own && ModuleOf(inc.Target) != ModuleOf(file))
                withinLayer[*own][ModuleOf(file)].insert(ModuleOf(inc.Target));
            const std::string folder = TopFolder(inc.Target);
            if (folder != TopFolder(file) &&
                std::find(ProgramFolders.begin(), ProgramFolders.end(), folder) != ProgramFolders.end())
                faults.push_back(where + "includes " + inc.Target + " from the folder of another program; " +
                                 "what programs share belongs in support/");
        }
    }
    for (const auto& [layer, includes] : withinLayer)
        if (const std::string cycle = CycleIn(includes); !cycle.empty())
            faults.push_back("layer " + std::to_string(layer) + " includes in a cycle: " + cycle);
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

TLayerTable Table(const std::map<std::string, int>& layers)
{
    return TLayerTable{layers, {}};
}

// ---------------------------------------------------------------- the checker

TEST(IncludeLayersChecker, ReadsFoldersOnlyFromTheTable)
{
    std::istringstream readme("# Title\n"
                              "| folder | what |\n"
                              "|---|---|\n"
                              "| `engine/` | not a layer row |\n"
                              "| layer | what | folders |\n"
                              "|---|---|---|\n"
                              "| 1 | base | `base/` |\n"
                              "| 2 | rules | `rules/`, `rules/untRules` |\n"
                              "| 4 | engine | `engine/`, `engine/inner/`, `base/` |\n"
                              "| 5 | programs | `main.cpp`, `tools/` |\n");
    const TLayerTable table = ParseLayers(readme);
    EXPECT_EQ(table.Layers, (std::map<std::string, int>{{"base", 1}, {"rules", 2}, {"engine", 4}, {"tools", 5}}));
    EXPECT_EQ(table.Faults, (std::vector<std::string>{
                                "`rules/untRules` is no top folder: the table lists folders only",
                                "`engine/inner/` is no top folder: the table lists folders only",
                                "`base/` stands in the table twice",
                                "`main.cpp` is no top folder: the table lists folders only",
                            }));

    EXPECT_EQ(LayerOf(table, "rules/untRules.cpp"), 2);
    EXPECT_EQ(LayerOf(table, "tools/sim/main.cpp"), 5);
    EXPECT_EQ(LayerOf(table, "main.cpp"), std::nullopt);
    EXPECT_EQ(LayerOf(table, "basement/x.h"), std::nullopt) << "a folder covers only what lies in it";
}

TEST(IncludeLayersChecker, NamesTheFileTheLineAndBothLayersOfAnUpwardInclude)
{
    TTempFolder root;
    Write(root.Path / "base/untTypes.h", "#pragma once\n");
    Write(root.Path / "rules/untRules.h", "#pragma once\n#include \"base/untTypes.h\"\n");
    Write(root.Path / "rules/untRules.cpp", "#include \"rules/untRules.h\"\n\n  #  include \"engine/untGame.h\"\n");
    Write(root.Path / "engine/untGame.h", "#pragma once\n#include <vector>\n#include \"rules/untRules.h\"\n");
    Write(root.Path / "app/main.cpp", "#include \"engine/untGame.h\"\n");
    const TLayerTable table = Table({{"base", 1}, {"rules", 2}, {"engine", 4}, {"app", 5}});

    EXPECT_EQ(CheckLayers(root.Path, table),
              std::vector<std::string>{"rules/untRules.cpp:3: layer 2 includes engine/untGame.h of layer 4"});
}

TEST(IncludeLayersChecker, AFileOrAnIncludeOutsideTheTableIsAFault)
{
    TTempFolder root;
    Write(root.Path / "base/untTypes.h", "#pragma once\n#include \"missing.h\"\n");
    Write(root.Path / "ai/untAI.h", "#pragma once\n");
    Write(root.Path / "ui/untMain.cpp", "#include \"untMain.h\"\n#include \"ai/untAI.h\"\n");
    Write(root.Path / "ui/untMain.h", "#pragma once\n");
    Write(root.Path / "main.cpp", "int main() {}\n");
    Write(root.Path / "assets/tool.cpp", "#include \"nothing.h\"\n");
    const TLayerTable table = Table({{"base", 1}, {"ui", 5}});

    EXPECT_EQ(CheckLayers(root.Path, table),
              (std::vector<std::string>{
                  "ai/untAI.h: its folder has no layer in the README's table",
                  "base/untTypes.h:2: includes \"missing.h\", which names no file",
                  "main.cpp: its folder has no layer in the README's table",
                  "ui/untMain.cpp:2: includes ai/untAI.h, whose folder has no layer in the README's table"}))
        << "an include beside the including file is found there; assets/ holds no program sources";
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
    const TLayerTable table = Table({{"tests", 5}, {"tools", 5}, {"bench", 5}, {"support", 5}});

    EXPECT_EQ(CheckLayers(root.Path, table),
              (std::vector<std::string>{
                  "bench/bench_window.cpp:1: includes tests/ui/Person.h from the folder of another program; "
                  "what programs share belongs in support/",
                  "bench/bench_window.cpp:3: includes tools/sim/untSim.h from the folder of another program; "
                  "what programs share belongs in support/"}));
}

TEST(IncludeLayersChecker, ModulesOfOneLayerIncludeOneAnotherWithoutACycle)
{
    TTempFolder root;
    // A header and its source are one module: untA.cpp including untA.h is
    // no cycle. untB and untC reach each other through their sources.
    Write(root.Path / "ai/untA.h", "#pragma once\n#include \"ai/untB.h\"\n");
    Write(root.Path / "ai/untA.cpp", "#include \"ai/untA.h\"\n");
    Write(root.Path / "ai/untB.h", "#pragma once\n");
    Write(root.Path / "ai/untB.cpp", "#include \"ai/untB.h\"\n#include \"players/untC.h\"\n");
    Write(root.Path / "players/untC.h", "#pragma once\n");
    Write(root.Path / "players/untC.cpp", "#include \"players/untC.h\"\n#include \"ai/untA.h\"\n");
    Write(root.Path / "base/untD.h", "#pragma once\n");
    const TLayerTable table = Table({{"base", 1}, {"ai", 3}, {"players", 3}});

    EXPECT_EQ(CheckLayers(root.Path, table),
              std::vector<std::string>{"layer 3 includes in a cycle: ai/untA -> ai/untB -> players/untC -> ai/untA"});

    Write(root.Path / "players/untC.cpp", "#include \"players/untC.h\"\n#include \"base/untD.h\"\n");
    EXPECT_EQ(CheckLayers(root.Path, table), std::vector<std::string>{});
}

// ------------------------------------------------------------- the program

TEST(IncludeLayers, TheReadmeTableNamesFiveLayersOfFolders)
{
    std::ifstream readme(fs::path(KAVENDA_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(readme) << "README.md not found in " << KAVENDA_SOURCE_DIR;
    const TLayerTable table = ParseLayers(readme);
    EXPECT_TRUE(table.Faults.empty()) << Joined(table.Faults);
    std::vector<int> numbers;
    for (const auto& [name, layer] : table.Layers)
        numbers.push_back(layer);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IncludeLayers, EveryIncludePointsToItsOwnLayerOrALowerOneWithoutACycle)
{
    const fs::path root(KAVENDA_SOURCE_DIR);
    std::ifstream readme(root / "README.md");
    ASSERT_TRUE(readme);
    const TLayerTable table = ParseLayers(readme);
    ASSERT_FALSE(table.Layers.empty()) << "no layer table in README.md";
    ASSERT_GT(SourcesUnder(root).size(), 50u) << "the sources were not found under " << root;

    const std::vector<std::string> faults = CheckLayers(root, table);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

}  // namespace
