#pragma once

#include <concepts>
#include <cstdarg>

#include "engine/core/Objects.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

// The arguments before the first null.
template <class T>
std::vector<T*> upToFirstNull(std::initializer_list<T*> arguments) {
    std::vector<T*> objects;
    for (T* object : arguments) {
        if (!object) break;
        objects.push_back(object);
    }
    return objects;
}

// The same from an opened argument list, which must hold a null.
template <class T>
std::vector<T*> upToFirstNull(T* first, std::va_list more) {
    std::vector<T*> objects;
    for (T* object = first; object; object = va_arg(more, T*)) objects.push_back(object);
    return objects;
}

class VyxArray : public ObjectArray {
public:
    // A plain array of the arguments before the first null; null when there are none.
    static ObjectArray* setObjects(Ref* first, std::convertible_to<Ref*> auto... more) {
        if (!first) return nullptr;
        auto* array = make<ObjectArray>();
        for (Ref* object : upToFirstNull<Ref>({first, more...})) array->objects.emplace_back(object);
        return array;
    }

    void setObject(Ref* object) { objects.emplace_back(object); }
    unsigned fetchObjectCount() const { return static_cast<unsigned>(objects.size()); }
    // Null past the end.
    Ref* fetchObject(unsigned index) const { return index < objects.size() ? objects[index].get() : nullptr; }
};

}  // namespace shopday
