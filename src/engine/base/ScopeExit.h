#pragma once

#include <utility>

namespace throng {

/// Runs a function when the scope is left, however it is left.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _function(); }

private:
    F _function;
};

}  // namespace throng
