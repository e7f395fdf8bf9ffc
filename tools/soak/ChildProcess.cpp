/*
 * Forks this process to run one function in the copy, and follows that copy from the parent until
 * it is gone. IsRunning and Kill collect the wait status, and the questions about the end read
 * only what those two stored.
 */
#include "soak/ChildProcess.h"

#include "engine/base/Log.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

namespace throng {

namespace {

[[noreturn]] void RunAndExit(const std::function<void()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        Log::Print(LogLevel::Error, error.what());
        _exit(EXIT_FAILURE);
    }
    // Unlike _exit, this lets the sanitizers look for leaks.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Output still buffered here would be copied by the fork and printed twice, since the child
    // flushes its copy in std::exit.
    std::fflush(nullptr);
    _id = fork();
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (_id == 0)
        RunAndExit(work);
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id)
        _status = status;
    return !_status;
}

void ChildProcess::Kill() {
    if (!IsRunning())
        return;
    kill(_id, SIGKILL);
    waitpid(_id, &_status.emplace(), 0);
}

int ChildProcess::Megabytes() const {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", _id)) >> totalPages >> residentPages;
    // Pages become bytes before the shift: 51200 pages of 4096 bytes give 200. A file that cannot
    // be read leaves 0.
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

bool ChildProcess::HasSucceeded() const {
    // An end not yet collected is no success, as an empty optional never equals 0.
    return _status == 0;
}

bool ChildProcess::WasKilled() const {
    const int status = _status.value();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string ChildProcess::DescribeEnd() const {
    const int status = _status.value();
    return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit code {}", WEXITSTATUS(status));
}

}  // namespace throng
