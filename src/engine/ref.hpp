#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace orvenda {

[[noreturn]] void ThrowNullRef(std::string_view type);

/// The name of `T` as the compiler spells it, for messages; `T` may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    return name.substr(start, name.find_first_of(";]", start) - start);
}

/// A reference that a component cannot work without, as a member of its `Refs`.
///
/// It has no default, so a builder that leaves it out does not compile. A builder gives it a `T&`, or a `T*` that
/// must not be null: a null one throws there, naming the type, and not at the tap that would have used it. A
/// reference that a screen may leave out on purpose stays a plain pointer, marked as optional where it is declared.
///
/// It is one pointer, and reads as one: `->`, `*`, `get()`, and a conversion to `T*`. It can be pointed elsewhere
/// later, but never at nothing.
template <class T>
class Ref {
public:
    Ref(T& target) : _target{&target} {}
    Ref(T* target) : _target{target} {
        if (!target) ThrowNullRef(TypeName<T>());
    }
    Ref(std::nullptr_t) = delete;
    /// Only there to say, at the builder's line, why a `Refs` that leaves this out does not compile.
    template <class Missing = void>
    Ref() {
        static_assert(!std::is_void_v<Missing>, "A required reference is left out of a component's Refs");
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : _target{other.get()} {}

    T* get() const { return _target; }
    T& operator*() const { return *_target; }
    T* operator->() const { return _target; }
    operator T*() const { return _target; }

private:
    T* _target;
};

/// The `N` references that `make(0)` to `make(N - 1)` give, made in that order: for a builder that makes the
/// elements of an array of references one by one, so that it can still give the whole array at once.
template <class T, std::size_t N, class Make>
std::array<Ref<T>, N> RefsOf(Make make) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Ref<T>, N>{Ref<T>(make(I))...};
    }
    (std::make_index_sequence<N>{});
}

/// The references in an array that a builder has filled, for when it makes each element along with other things.
/// One that it left out throws, as a null `Ref` does.
template <class T, std::size_t N>
std::array<Ref<T>, N> RefsOf(const std::array<T*, N>& made) {
    return RefsOf<T, N>([&](std::size_t i) { return made[i]; });
}

}  // namespace orvenda
