#pragma once

#include <cassert>

namespace engine {

// A part of the engine that all code can reach while it lives. The Engine owns one of each, so whoever owns the
// Engine (a program, a test) decides when they come and go.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(current_ && "no Engine is alive");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        assert(!current_ && "only one Engine can live at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
