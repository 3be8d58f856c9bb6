#pragma once

#include <stdexcept>
#include <string>

// The one error a calculation or a file reader raises: it ends the current
// calculation (or read) with a clear message and changes nothing else.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};
