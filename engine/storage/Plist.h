#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct PlistValue;
using PlistArray = std::vector<PlistValue>;
using Dictionary = std::map<std::string, PlistValue>;

// Integers and reals alike are doubles. Dates and data are left empty.
struct PlistValue {
    std::variant<std::monostate, bool, double, std::string, PlistArray, Dictionary> value;

    // Null when the value is of another kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
};

// Null when the key is absent or its value is of another kind.
template <class T>
const T* lookUp(const Dictionary& dictionary, const std::string& key) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? nullptr : entry->second.as<T>();
}

// Reads the plist asset `name`. One that is missing or holds no dictionary is logged as an error.
std::optional<Dictionary> loadDictionary(const std::string& name);

}  // namespace engine
