#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace throng {

/// A copy of this process that runs one function and exits: with failure, and the message, if it throws.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    bool IsRunning();
    /// With SIGKILL. Returns when it is gone.
    void Kill();
    int Megabytes() const;

    // For one that has ended.
    bool HasSucceeded() const;
    bool WasKilled() const;
    std::string DescribeEnd() const;

private:
    pid_t _id;
    std::optional<int> _status;
};

}  // namespace throng
