#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

// Where the assets are looked for, and where the game may write.
class Files : public Service<Files> {
public:
    // Creates the writable folder if need be.
    Files(std::vector<std::string> searchPaths, std::string writableFolder);

    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths);

    // Ends in a slash, ready for a file name.
    const std::string& writablePath() const { return writablePath_; }

    // The path of the first file of that name in the search paths. A missing file is an error, logged once;
    // the empty name stands for no file and is none.
    std::optional<std::string> find(const std::string& name);

    // Logs as an error, once, that a file which was found is of no use. `kind` is a word such as "sound".
    void reportCorrupt(const char* kind, const std::string& name);

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::unordered_map<std::string, std::optional<std::string>> found_;
    std::unordered_set<std::string> corrupt_;
};

inline Files& files() { return Files::current(); }

// The bytes of the file at `path`, if it can be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
