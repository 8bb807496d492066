#pragma once

/// One level of the work that content can set off from inside itself: a routine's start, a bound call, a
/// copy. Making one raises an error long before such a loop could overflow the stack.
class Nesting {
public:
    Nesting();
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};
