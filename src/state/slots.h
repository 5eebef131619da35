#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>

namespace quib {

/// A whole number or an enumerator, used as an index.
struct SlotIndex {
    template <class I>
    requires std::is_integral_v<I> || std::is_enum_v<I>
    constexpr SlotIndex(I index) : value(static_cast<std::int64_t>(index)) {}

    std::int64_t value;
};

/// An array of the saved record. It keeps the length that it was stored with, which may be an older version's: a slot
/// that it lacks reads as `T{}`, and writing something else there grows it. A write to a negative or absurd index is
/// lost.
template <class T>
class Slots {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    /// No write makes an array longer than this.
    static constexpr int GROWTH_LIMIT = 4096;

    Slots() = default;
    explicit Slots(int length, const T& value = {}) : slots_(std::max(length, 0), value), length_(reached()) {}
    Slots(std::initializer_list<T> values) : slots_(values), length_(reached()) {}
    template <std::input_iterator Iterator>
    Slots(Iterator first, Iterator last) : slots_(first, last), length_(reached()) {}

    const T& operator[](SlotIndex index) const {
        static const T absent{};
        return index.value >= 0 && index.value < reached() ? slots_[index.value] : absent;
    }

    T& operator[](SlotIndex index) {
        if (index.value < 0 || index.value >= std::max(reached(), GROWTH_LIMIT)) return nowhere_ = T{};
        if (index.value >= reached()) slots_.resize(index.value + 1);
        return slots_[index.value];
    }

    /// Slots that were only looked at past the end do not count.
    int size() const {
        int size = reached();
        while (size > length_ && slots_[size - 1] == T{}) --size;
        return size;
    }
    bool empty() const { return size() == 0; }

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.begin() + size(); }
    const_iterator begin() const { return slots_.begin(); }
    const_iterator end() const { return slots_.begin() + size(); }

    void fill(const T& value) { std::fill(begin(), end(), value); }
    void push_back(T value) {
        slots_.resize(size());
        slots_.push_back(std::move(value));
        length_ = reached();
    }

    bool operator==(const Slots& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    int reached() const { return static_cast<int>(slots_.size()); }

    // A deque has real bools, and growing it leaves references to the other slots valid.
    std::deque<T> slots_;
    int length_ = 0;
    T nowhere_{};
};

}  // namespace quib
