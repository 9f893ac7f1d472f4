/*
 * Holds either a value or an error in a variant, choosing the alternative by index so that it
 * stays unambiguous when both have the same type. fail() wraps a message in Failure, which
 * converts to a Result of whatever value type the calling function returns.
 */
#pragma once
// A value or the reason there is none: how the resource loaders and the compiler report errors.
#include <string>
#include <utility>
#include <variant>

namespace vx::res {

template <class E>
struct Failure {
    E error;
};

template <class E>
Failure(E) -> Failure<E>;

inline Failure<std::string> fail(std::string message) { return {std::move(message)}; }

template <class T, class E = std::string>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    Result(Failure<F> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Throws std::bad_variant_access on a failed result, so test ok() first.
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

}  // namespace vx::res
