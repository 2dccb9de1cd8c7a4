// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

class TTempFolder {
public:
    TTempFolder()
    {
        // mkdtemp replaces the six trailing X in place with a unique name and creates the folder,
        // open to its owner only; it needs the writable buffer that data() gives.
        std::string pattern = (std::filesystem::temp_directory_path() / "kavenda-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        Path = pattern;
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        // The error code keeps the destructor from throwing; a folder that cannot be removed stays
        // behind.
        std::filesystem::remove_all(Path, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string File(const std::string& name) const { return (Path / name).string(); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // Names only, of the top level, in the file system's order, which is unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(Path))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path Path;
};
