#include "engine/base/Text.h"
#include "engine/data/Formats.h"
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
#include <ranges>
#include <span>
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

/// The whole states that the victim's save passes stood for, one to a line, so that a kill leaves whole ones.
void NotePass(const fs::path& path, const SavedState& state) {
    DataNode files = DataNode::Map();
    for (const auto& [name, bytes] : state)
        files.Set(name, bytes);
    std::ofstream(path, std::ios::app) << ToJson(files) << '\n';
}

bool IsWholeLine(std::string_view line) {
    try {
        return ParseJson(line).IsMap();
    } catch (const DataError&) {
        return false;
    }
}

std::vector<SavedState> ReadPasses(const fs::path& path) {
    std::vector<SavedState> passes;
    std::ifstream file(path);
    // A kill from outside may cut the last line short, before that pass was committed.
    for (std::string line; std::getline(file, line) && IsWholeLine(line);) {
        SavedState& state = passes.emplace_back();
        const DataNode files = ParseJson(line);
        for (const auto& [name, bytes] : files.Entries())
            state[name] = bytes.AsText();
    }
    return passes;
}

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
        RecoverSaves(_saves);
        WriteFile(_passes, "");
        NotePass(_passes, SavedStateIn(_saves));
        switch (death) {
        case Death::AnyTime: KillAnyTime(); break;
        case Death::InAWrite: KillInAWrite(); break;
        case Death::Windowed: KillWindowed(); break;
        }
        _trial.Count("kills");
        if (death != Death::Windowed)
            ExpectAWholePass();
        ExpectNothingOldLost();
        if (death != Death::Windowed)
            ExpectNothingPaidTwice();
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
        session.GetDevice().Saves().ShouldFail = [&](SaveFiles::WriteStep step) {
            // What is being written may be newer than the last frame's entry.
            if (frame > 0)
                record();
            if (step == SaveFiles::WriteStep::Commit)
                NotePass(_passes, SavedStateAfterPass(_saves));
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

    /// The files together are as the last pass or the one before it left them: the kill may have come before the
    /// last one's record was written.
    void ExpectAWholePass() {
        const std::vector<SavedState> passes = ReadPasses(_passes);
        RecoverSaves(_saves);
        const SavedState found = SavedStateIn(_saves);
        const auto candidates = std::span(passes).last(std::min<std::size_t>(passes.size(), 2));
        Expect(std::ranges::find(candidates, found) != candidates.end(),
               "after the kill, the save files are not as one pass left them ({} passes were written)",
               passes.size() - 1);
        _trial.Count("kills that left the whole of a pass");
    }

    /// Replays, on a copy, the level that the save says is next: it may not pay what the victim already had.
    void ExpectNothingPaidTwice() {
        const std::vector<DiaryEntry> diary = ReadDiary(_diary);
        const TemporaryFolder copy;
        fs::copy(_saves, copy.Path());
        const Complaints complaints;
        Session session(SessionOver(copy.Path(), _trial.Seed()));
        Playthrough(session, {.Kind = PlayerKind::Random}).Play();
        complaints.ExpectNoErrors();
        const Progress replayed = Progress::Now();
        constexpr std::size_t Keys = 1;
        constexpr std::size_t LevelsWon = 2;
        const auto atSameLevel = [&](const DiaryEntry& entry) {
            return entry.Had.Figures[LevelsWon] == replayed.Figures[LevelsWon];
        };
        // The key of a level pays once: after the replay there are no more keys than there were at that level.
        if (std::ranges::any_of(diary, atSameLevel)) {
            double most = 0;
            for (const DiaryEntry& entry : diary | std::views::filter(atSameLevel))
                most = std::max(most, entry.Had.Figures[Keys]);
            Expect(replayed.Figures[Keys] <= most, "{} keys after replaying level {}, where the game had {} at most",
                   replayed.Figures[Keys], replayed.Figures[LevelsWon], most);
            _trial.Count("replays held to what the game had");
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
    fs::path _passes = _trial.PathOf("passes");
    Progress _saved;
};

}  // namespace

void KillRepeatedly(Trial& trial, int kills, int longestLifeFrames) {
    Executioner executioner(trial, longestLifeFrames);
    for (int kill = 0; kill < kills; ++kill)
        executioner.KillAndCheck(Deaths[kill % std::size(Deaths)]);
}

}  // namespace throng
