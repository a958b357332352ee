// Run-time errors of the planner: range, overflow and input/output errors as C++ exceptions.
#pragma once

#include <stdexcept>
#include <string>

namespace kv {

// Base of every run-time error. An event handler that catches one shows what() and
// returns to the message loop; what() is the text the user sees.
class ERunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index or value outside its declared range.
class ERangeError : public ERunTimeError {
public:
    ERangeError() : ERunTimeError("Range check error") {}
    explicit ERangeError(const std::string& text) : ERunTimeError(text) {}
};

// A checked integer operation whose result does not fit.
class EIntOverflow : public ERunTimeError {
public:
    EIntOverflow() : ERunTimeError("Integer overflow") {}
};

// A failed operation on a file or folder that has no Boolean result to report it.
class EInOutError : public ERunTimeError {
public:
    explicit EInOutError(const std::string& text) : ERunTimeError(text) {}
};

}  // namespace kv
