#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

/// What the game raises. It ends the hook, routine or listener that it leaves, and is logged there.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A value was read or written as a kind that it is not.
class InvalidCast : public Error {
public:
    using Error::Error;
};
