/*
 * Keeps settings in memory between one load and later writes. The constructor fills values_ from
 * the JSON file, set() marks a real change in changed_, and flush(), which the destructor also
 * calls, writes everything back. changed_ is cleared only once the new file is in place, so a
 * failed write is tried again at the next flush.
 */
#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Casting a double that is out of range is undefined, so it is clamped first: 1e12 read as an int
// gives 2147483647. lowest() is needed because min() of a float is its smallest positive value.
template <class T>
T narrowed(double value) {
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Looks at a link itself, not its target, so a dangling link also counts as taken.
bool isTaken(const std::string& path) {
    std::error_code error;
    return exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    if (!isTaken(path_)) return;
    // Unreadable or malformed text gives a discarded value instead of an exception. That is no
    // object either, so both cases end in setAside().
    const Json stored = Json::parse(readFile(path_).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        setAside();
        return;
    }
    // Nulls, arrays and nested objects are passed over, and so are gone from the file after the
    // next write.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
        if (entry->is_boolean()) values_[entry.key()] = entry->get<bool>();
        if (entry->is_number()) values_[entry.key()] = entry->get<double>();
        if (entry->is_string()) values_[entry.key()] = entry->get<std::string>();
    }
}

int Settings::getInt(const std::string& key) const { return narrowed<int>(get<double>(key)); }

float Settings::getFloat(const std::string& key) const { return narrowed<float>(get<double>(key)); }

void Settings::set(const std::string& key, Value value) {
    const auto entry = values_.find(key);
    // Variants are equal only if their kinds match too, so replacing true by 1.0 is a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(key, std::move(value));
    changed_ = true;
}

void Settings::flush() {
    if (!changed_) return;
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }

    // The old file stays whole until the rename puts the finished draft in its place.
    const std::string draft = path_ + ".new";
    std::ofstream file(draft);
    // Text that is not valid UTF-8 would make dump() throw, here possibly inside the destructor,
    // so bad bytes are replaced.
    file << stored.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    // Closing writes out what is still buffered, so that the test of the stream below sees those
    // errors too.
    file.close();
    if (file && std::rename(draft.c_str(), path_.c_str()) == 0) {
        changed_ = false;
    } else if (!std::exchange(warned_, true)) {
        logWarning("cannot write %s: settings will not be kept", path_.c_str());
    }
}

void Settings::setAside() const {
    std::string aside = path_ + ".corrupt";
    // Earlier copies are kept: after ".corrupt" come ".corrupt-2", ".corrupt-3" and so on.
    for (int n = 2; isTaken(aside); ++n) aside = format("%s.corrupt-%d", path_.c_str(), n);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    logWarning("%s is corrupt or unreadable: %s %s", path_.c_str(), error ? "cannot move it to" : "moved it to",
               aside.c_str());
}

}  // namespace engine
