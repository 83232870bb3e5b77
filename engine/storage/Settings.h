#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

// Values that outlive the process, kept in one JSON file. A key that is absent, or holds another kind of value,
// reads as false, 0 or the empty text.
class Settings : public Service<Settings> {
public:
    using Value = std::variant<bool, double, std::string>;

    // A file that cannot be understood is set aside under another name.
    explicit Settings(std::string path);
    ~Settings() { flush(); }

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getText(const std::string& key) const { return get<std::string>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, static_cast<double>(value)); }
    void setFloat(const std::string& key, float value) { set(key, static_cast<double>(value)); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }

    // Replaces the file in one step, if anything has changed.
    void flush();

private:
    template <class T>
    T get(const std::string& key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, Value value);
    void setAside() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool warned_ = false;
};

inline Settings& settings() { return Settings::current(); }

}  // namespace engine
