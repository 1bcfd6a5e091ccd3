#pragma once
// The answer of an operation that can fail: its value, or the fault that
// tells what happened. A fault carries facts (a kind, a path, an error
// number, a row), never a sentence: only the command the user started words
// it and shows it. Shaped like the standard library's std::expected, which
// this toolchain's C++20 does not have yet, so that the two can be swapped.

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace velmora {

// The fault an Expected is made from: `return Unexpected{fault};`.
template <typename E>
struct Unexpected {
  E error;
};
template <typename E>
Unexpected(E) -> Unexpected<E>;

template <typename T, typename E>
class [[nodiscard]] Expected {
 public:
  Expected()
    requires std::is_default_constructible_v<T>
      : state_(std::in_place_index<0>) {}
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <typename G>
  Expected(Unexpected<G> fault) : state_(std::in_place_index<1>, std::move(fault.error)) {}

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return Value(); }
  const T& value() const& { return Value(); }
  T&& value() && { return std::move(Value()); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  template <typename U>
  T value_or(U&& other) const& {
    return has_value() ? Value() : static_cast<T>(std::forward<U>(other));
  }

  const E& error() const {
    assert(!has_value());
    return std::get<1>(state_);
  }

 private:
  T& Value() {
    assert(has_value());
    return std::get<0>(state_);
  }
  const T& Value() const {
    assert(has_value());
    return std::get<0>(state_);
  }

  std::variant<T, E> state_;
};

// An operation that has no value to give: done, or its fault.
template <typename E>
class [[nodiscard]] Expected<void, E> {
 public:
  Expected() = default;
  template <typename G>
  Expected(Unexpected<G> fault) : fault_(std::move(fault.error)) {}

  bool has_value() const { return !fault_; }
  explicit operator bool() const { return has_value(); }

  const E& error() const {
    assert(!has_value());
    return *fault_;
  }

 private:
  std::optional<E> fault_;
};

}  // namespace velmora
