#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace quib {

/// Something that a `Ref` can point at.
class Referent {
public:
    Referent() = default;
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    ~Referent() = default;
    /// Turns every handle null ahead of the destructors, so that none of them meets a half-destroyed neighbour.
    void expire() { life_.reset(); }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void throwNullRef(const std::type_info& pointer);

/// A handle to a node or a component that turns null when its target is destroyed. Following a null handle throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.life_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throwNullRef(typeid(T*));
        return *target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace quib
