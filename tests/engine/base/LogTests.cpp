/*
 * Checks how the log holds back repeated lines, by pointing the process's standard error at a file
 * or a pipe and reading what arrives. Standard error and the log's counts are shared by the whole
 * process. Each test therefore puts the former back and uses lines of its own, so that counts from
 * one do not show up in the other.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

namespace throng {

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// What the process writes to standard error meanwhile.
class ErrorCapture {
public:
    // The members are set in the order of their declaration: the folder before the path in it, and
    // the copy of the old standard error before the body replaces it.
    ErrorCapture() : _file(_folder.Path() / "stderr"), _saved(dup(STDERR_FILENO)) {
        // Text still in the buffer belongs to the old target, and would otherwise land in the
        // file.
        std::fflush(stderr);
        const int file = open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    ~ErrorCapture() { Restore(); }

    // Ends the capture before reading, so what is logged afterwards goes to the real standard
    // error.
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
        // -1 marks that it has been done, so the destructor does nothing after Lines.
        if (_saved < 0)
            return;
        // Flushed while the file is still the target, or the last lines would be missing from it.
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
    // The first of each line is printed and the other 999 are held back, counted separately by
    // level and text.
    for (int i = 0; i < 1000; ++i) {
        Log::Error("Drawing: the gate is broken");
        // Another cause, and the same words at another level, are each a cause of their own.
        Log::Error("Drawing: the road is broken");
        Log::Warning("Drawing: the gate is broken");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    // More than a second has passed, so this one is printed and carries the 999 held back before
    // it.
    Log::Error("Drawing: the gate is broken");
    // These fall within the new second, and are held back until the log is told to print them.
    for (int i = 0; i < 5; ++i)
        Log::Error("Drawing: the gate is broken");
    // The road and the warning never came again after the wait, so their 999 are told only here.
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

TEST(Log, AnEndThatCannotWaitGivesUpOnALogStuckWritingAndPrintsWhatWasHeldBackOtherwise) {
    {
        ErrorCapture capture;
        Log::Error("Drawing: the bridge is broken");
        Log::Error("Drawing: the bridge is broken");
        EXPECT_TRUE(Log::PrintHeldBackWithin(std::chrono::milliseconds(50)));
        EXPECT_THAT(capture.Lines(),
                    ElementsAre("error: Drawing: the bridge is broken",
                                MatchesRegex(R"(error: Drawing: the bridge is broken \[1 more times .*up to here\])")));
    }
    // Standard error is a pipe that is full, and nobody reads it: a thread that writes to it waits with the log held.
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    // Without waiting, the write that finds the pipe full fails, which ends the loop below.
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    const std::array<char, 4096> filling{};
    while (write(pipeEnds[1], filling.data(), filling.size()) > 0) {
    }
    // Waiting is switched on again, so the writer's line gets stuck. The flag belongs to the
    // pipe's end, and so holds for standard error too, which is a copy of it.
    fcntl(pipeEnds[1], F_SETFL, 0);
    std::thread writer([] { Log::Error("Drawing: the tunnel is broken"); });
    // Time for the writer to get as far as the blocked write.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Log::PrintHeldBackWithin(std::chrono::milliseconds(50)));
    // Shows that the call gave up by itself, since nothing has freed the writer yet.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // Both copies of the pipe's writing end have to be closed, or the reader would never see the
    // end and its join would hang.
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(pipeEnds[1]);
    std::thread reader([&] {
        std::array<char, 4096> text{};
        while (read(pipeEnds[0], text.data(), text.size()) > 0) {
        }
    });
    // Can finish only because the reader is already emptying the pipe.
    writer.join();
    reader.join();
    close(pipeEnds[0]);
}

}  // namespace

}  // namespace throng
