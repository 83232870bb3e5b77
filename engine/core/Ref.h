#pragma once

#include <new>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

// An object that lives as long as some RefPtr holds it. For the main loop's thread only.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return references_; }

private:
    template <class>
    friend class RefPtr;
    int references_ = 0;
};

// Owns a share of a Ref. A plain pointer to a Ref owns nothing.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) ++object_->Ref::references_;
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_ && --object_->Ref::references_ == 0) delete object_;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Holds objects until the frame ends, so that they can be passed around by plain pointer until then.
class ReleasePool : public Service<ReleasePool> {
public:
    template <class T>
    T* keep(T* object) {
        held_.emplace_back(object);
        return object;
    }
    void drain() { std::exchange(held_, {}).clear(); }

private:
    std::vector<RefPtr<Ref>> held_;
};

// A new object that goes at the end of this frame unless something takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    return ReleasePool::current().keep(new T(std::forward<Args>(args)...));
}

// The same for a class that builds itself in init(), which gets the arguments. Null when that fails.
template <class T, class... Args>
T* build(Args&&... args) {
    const RefPtr<T> object = new (std::nothrow) T;
    return object && object->init(std::forward<Args>(args)...) ? ReleasePool::current().keep(object.get()) : nullptr;
}

}  // namespace engine
