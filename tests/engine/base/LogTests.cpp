#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace throng {

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// What the process writes to standard error meanwhile.
class ErrorCapture {
public:
    ErrorCapture() : _file(_folder.Path() / "stderr"), _saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file = open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    ~ErrorCapture() { Restore(); }

    std::vector<std::string> Lines() {
        Restore();
        const std::string text = ReadFile(_file).value_or("");
        std::vector<std::string> lines;
        for (const std::string_view line : Split(text, '\n')) {
            if (!line.empty())
                lines.emplace_back(line);
        }
        return lines;
    }

private:
    void Restore() {
        if (_saved < 0)
            return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(std::exchange(_saved, -1));
    }

    TemporaryFolder _folder;
    std::filesystem::path _file;
    int _saved;
};

TEST(Log, ALineThatRepeatsIsPrintedOnceASecondWithHowOftenItCameMeanwhileAndTheRestAtTheEnd) {
    ErrorCapture capture;
    for (int i = 0; i < 1000; ++i) {
        Log::Error("Drawing: the gate is broken");
        // Another cause, and the same words at another level, are each a cause of their own.
        Log::Error("Drawing: the road is broken");
        Log::Warning("Drawing: the gate is broken");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    Log::Error("Drawing: the gate is broken");
    for (int i = 0; i < 5; ++i)
        Log::Error("Drawing: the gate is broken");
    Log::PrintHeldBack();
    // Nothing is left to tell.
    Log::PrintHeldBack();

    EXPECT_THAT(
        capture.Lines(),
        ElementsAre(
            "error: Drawing: the gate is broken", "error: Drawing: the road is broken",
            "warning: Drawing: the gate is broken",
            MatchesRegex(R"(error: Drawing: the gate is broken \[999 more times in the last [0-9]+\.[0-9] s\])"),
            MatchesRegex(
                R"(error: Drawing: the gate is broken \[5 more times in the last [0-9]+\.[0-9] s, up to here\])"),
            MatchesRegex(
                R"(error: Drawing: the road is broken \[999 more times in the last [0-9]+\.[0-9] s, up to here\])"),
            MatchesRegex(
                R"(warning: Drawing: the gate is broken \[999 more times in the last [0-9]+\.[0-9] s, up to here\])")));
}

}  // namespace

}  // namespace throng
