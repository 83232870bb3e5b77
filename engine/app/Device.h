#pragma once

#include <string>

#include "engine/core/Service.h"

namespace engine {

// What is left of the platform besides pictures, sound and Java.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    // Two letters, such as "fr".
    virtual std::string languageCode() const = 0;
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
};

inline Device& device() { return Device::current(); }

}  // namespace engine
