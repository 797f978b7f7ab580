#pragma once

// A value or the reason there is none. The standard library of our compiler
// has no std::expected; this is the small part of it the program needs.

#include <type_traits>
#include <utility>
#include <variant>

namespace hv {

// The error side of a Result, wrapped so that a value and an error of the same
// type stay apart: `return hv::failure(error);`.
template <class E>
struct Failure {
  E error;
};

template <class E>
Failure<std::decay_t<E>> failure(E&& error) {
  return {std::forward<E>(error)};
}

// The value of an operation that succeeds without one.
struct Done {};

// The outcome of a fallible operation: a value or an error. Asking for the side
// that is not there is a broken invariant (std::bad_variant_access).
template <class T, class E>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F, class = std::enable_if_t<std::is_constructible_v<E, F&&>>>
  Result(Failure<F> f) : state_(std::in_place_index<1>, std::move(f.error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// A fallible operation with nothing to return on success.
template <class E>
using Status = Result<Done, E>;

}  // namespace hv
