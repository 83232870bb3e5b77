#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A shared list of shared objects.
class ObjectArray : public Ref {
public:
    void initWithObjects(std::initializer_list<Ref*> list) { objects.assign(list.begin(), list.end()); }

    std::vector<RefPtr<Ref>> objects;
};

// A shared text.
class String : public Ref {
public:
    explicit String(std::string value) : text(std::move(value)) {}

    std::string text;
};

}  // namespace engine
