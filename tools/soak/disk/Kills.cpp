#include "engine/base/Text.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "playtest/player/Playthrough.h"
#include "soak/ChildProcess.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace throng {

namespace fs = std::filesystem;

namespace {

/// A save pass writes in the frame after it, and the kill may fall in that one.
const int FramesAtRisk = RoundToInt(MainGameMonoBehavour::SometimeUpdateTime / Session::FrameSeconds) + 3;
/// Roughly, in play.
constexpr int FramesPerWriteStep = 33;
/// Long enough to start and reach a save pass.
constexpr float LongestWindowedSeconds = 8;
constexpr std::chrono::milliseconds PollPeriod{3};

enum class Death { AnyTime, InAWrite, Windowed };
constexpr Death Deaths[] = {Death::AnyTime, Death::InAWrite, Death::Windowed, Death::AnyTime, Death::InAWrite};

/// What the victim had at one moment. It keeps a diary of these, from its first menu on.
struct DiaryEntry {
    int Frame = 0;
    Progress Had;
};

std::vector<DiaryEntry> ReadDiary(const fs::path& path) {
    std::vector<DiaryEntry> diary;
    std::ifstream file(path, std::ios::binary);
    for (DiaryEntry entry; file.read(reinterpret_cast<char*>(&entry), sizeof entry);)
        diary.push_back(entry);
    return diary;
}

/// One save folder, and a series of processes that play on it until they are killed.
class Executioner {
public:
    Executioner(Trial& trial, int longestLifeFrames)
        : _trial(trial), _longestLifeFrames(longestLifeFrames), _saved(Progress::LoadedFrom(_saves)) {}

    void KillAndCheck(Death death) {
        WriteFile(_diary, "");
        switch (death) {
        case Death::AnyTime: KillAnyTime(); break;
        case Death::InAWrite: KillInAWrite(); break;
        case Death::Windowed: KillWindowed(); break;
        }
        _trial.Count("kills");
        ExpectNothingOldLost();
    }

private:
    void KillAnyTime() {
        const std::uint64_t seed = _trial.Dice().Next();
        const std::size_t diaryBytes = _trial.Dice().Range(1, _longestLifeFrames + 1) * sizeof(DiaryEntry);
        ChildProcess victim([&] { PlayUntilKilled(seed, std::nullopt); });
        while (victim.IsRunning() && fs::file_size(_diary) < diaryBytes)
            std::this_thread::sleep_for(PollPeriod);
        Finish(victim, "kills from outside, in play");
    }

    void KillInAWrite() {
        const std::uint64_t seed = _trial.Dice().Next();
        const int fatalStep = _trial.Dice().Range(0, _longestLifeFrames / FramesPerWriteStep);
        ChildProcess victim([&] { PlayUntilKilled(seed, fatalStep); });
        while (victim.IsRunning())
            std::this_thread::sleep_for(PollPeriod);
        Finish(victim, "kills between the steps of a write");
    }

    void KillWindowed() {
        const fs::path log = _trial.PathOf("log");
        ChildProcess victim([&] { BecomeWindowedGame(log); });
        std::this_thread::sleep_for(std::chrono::duration<float>(_trial.Dice().Range(0.0f, LongestWindowedSeconds)));
        victim.Kill();
        const std::string output = ReadFile(log).value_or("");
        Expect(!Contains(output, "error: "), "the game logged:\n{}", output);
        Finish(victim, "kills of the windowed program");
    }

    void Finish(ChildProcess& victim, std::string_view manner) {
        victim.Kill();
        _trial.Note(manner);
        _trial.Count(manner);
        Expect(victim.WasKilled(), "the game ended by itself: {}", victim.DescribeEnd());
    }

    void BecomeWindowedGame(const fs::path& log) const {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "throng";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        dup2(creat(log.c_str(), 0600), STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--size", "180x320", "--save-dir", _saves.c_str(), nullptr);
        throw std::system_error(errno, std::generic_category(), "cannot start " + program.string());
    }

    void PlayUntilKilled(std::uint64_t seed, std::optional<int> writeStepsLeft) const {
        const Complaints complaints;
        Session session(SessionOver(_saves, seed));
        std::ofstream diary(_diary, std::ios::binary);
        int frame = 0;
        const auto record = [&] {
            const DiaryEntry entry{frame, Progress::Now()};
            diary.write(reinterpret_cast<const char*>(&entry), sizeof entry).flush();
        };
        session.GetDevice().Saves().ShouldFail = [&](SaveFiles::WriteStep) {
            // What is being written may be newer than the last frame's entry.
            if (frame > 0)
                record();
            if (writeStepsLeft && --*writeStepsLeft < 0)
                raise(SIGKILL);
            return false;
        };
        BootToMenu(session);
        Playthrough playthrough(session, {.Kind = PlayerKind::Random, .Attempts = std::numeric_limits<int>::max()});
        while (true) {
            record();
            ++frame;
            playthrough.Step();
            complaints.ExpectNoErrors();
        }
    }

    /// Each figure must come back as it stood at some moment since the last save pass.
    void ExpectNothingOldLost() {
        std::vector<DiaryEntry> recent = ReadDiary(_diary);
        if (recent.empty())
            recent.push_back({.Had = _saved});
        const DiaryEntry last = recent.back();
        std::erase_if(recent, [&](const DiaryEntry& entry) { return entry.Frame < last.Frame - FramesAtRisk; });

        const Progress before = std::exchange(_saved, Progress::LoadedFrom(_saves));
        // Shows that the check had something to check.
        if (_saved.Figures != before.Figures)
            _trial.Count("kills after which the saves had moved on");
        for (std::size_t i = 0; i < Progress::Names.size(); ++i) {
            const auto matches = [&](const DiaryEntry& entry) { return entry.Had.Figures[i] == _saved.Figures[i]; };
            Expect(std::ranges::any_of(recent, matches), "{}: {} at the kill, in frame {}, but {} after it",
                   Progress::Names[i], last.Had.Figures[i], last.Frame, _saved.Figures[i]);
        }
    }

    Trial& _trial;
    int _longestLifeFrames;
    fs::path _saves = _trial.PathOf("saves");
    fs::path _diary = _trial.PathOf("diary");
    Progress _saved;
};

}  // namespace

void KillRepeatedly(Trial& trial, int kills, int longestLifeFrames) {
    Executioner executioner(trial, longestLifeFrames);
    for (int kill = 0; kill < kills; ++kill)
        executioner.KillAndCheck(Deaths[kill % std::size(Deaths)]);
}

}  // namespace throng
