#pragma once
// The framework's exceptions, and the one helper that turns the use of a nil
// reference into a NilObjectException.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when code is about to use an object reference that is nil.
class NilObjectException : public RuntimeException {
public:
    NilObjectException() : RuntimeException("NilObjectException") {}
};

// Raised by a verified cast given an object of an unrelated class.
class IllegalCastException : public RuntimeException {
public:
    explicit IllegalCastException(const std::string& what) : RuntimeException("IllegalCastException: " + what) {}
};

// The exception's message, or a fixed text for one that is not a std::exception.
std::string DescribeException(std::exception_ptr error);

// Every dereference of a reference that may be nil goes through here.
template <class T>
T& Deref(const std::shared_ptr<T>& reference) {
    if (!reference) throw NilObjectException();
    return *reference;
}

template <class T>
T& Deref(T* pointer) {
    if (!pointer) throw NilObjectException();
    return *pointer;
}

}  // namespace fw
