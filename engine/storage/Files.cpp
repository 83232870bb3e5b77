/*
 * Finds assets by name in the search folders and reads whole files into memory. find() keeps each
 * answer in found_, misses included, and reportCorrupt() keeps the names it has logged, so asking
 * again brings no second log line. The answers depend on the folders, so setting new folders
 * empties found_.
 */
#include "engine/storage/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

// Joining an empty name adds the closing slash: "save" becomes "save/".
Files::Files(std::vector<std::string> searchPaths, std::string writableFolder)
    : searchPaths_(std::move(searchPaths)), writablePath_(fs::path(std::move(writableFolder)) / "") {
    std::error_code reportedByWhoeverWrites;
    fs::create_directories(writablePath_, reportedByWhoeverWrites);
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

std::optional<std::string> Files::find(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // The entry goes in without a path, so a search that fails below is already recorded as a
    // miss.
    const auto [entry, isNew] = found_.try_emplace(name);
    if (!isNew) return entry->second;

    for (const std::string& folder : searchPaths_) {
        const fs::path path = fs::path(folder) / name;
        if (std::error_code error; fs::is_regular_file(path, error)) return entry->second = path;
    }
    logError("cannot find %s", name.c_str());
    return std::nullopt;
}

void Files::reportCorrupt(const char* kind, const std::string& name) {
    if (corrupt_.insert(name).second) logError("cannot read the %s %s", kind, name.c_str());
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
