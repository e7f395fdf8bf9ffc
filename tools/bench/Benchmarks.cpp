/*
 * Measures the game's loading, simulation, hitches, drawing and memory, and turns the samples into
 * named figures. Each group opens its own session or CrowdRun and collects costs from it;
 * simulation, hitches and drawing then divide one median by another, so that the result is a ratio
 * and not bare milliseconds. Record prints each figure and keeps it in _figures. The drawing
 * methods share the renderer's last frame: DrawPlainly repeats what Draw has just drawn, and Shoot
 * reads the picture that stands there, so their order matters.
 */
#include "bench/Benchmarks.h"

#include "bench/BareBullet.h"
#include "bench/BareDraw.h"
#include "bench/CrowdRun.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Quality.h"
#include "engine/render/internal/PictureCodec.h"
#include "engine/scene/Time.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelsManager.h"
#include "playtest/player/Playthrough.h"

#include <fmt/format.h>

#include <numeric>
#include <ranges>

namespace throng {

namespace {

constexpr Vector2Int PixelSize{540, 960};
constexpr int UsualCrowd = 300;
constexpr int HugeCrowd = 1000;
constexpr int CrowdAtGate = 100;
constexpr int Victims = 30;
constexpr int HeavyCrowd = 120;
constexpr std::string_view HeavyLevel = "Candy1";
// Places on the benchmark level.
constexpr float BeforeGate = 72;
constexpr float PastCoins = 100;
constexpr float BeforeSaw = 160;
// On Candy1: its last gate before the enemy line, and the line's first rank in full view before the crowd meets it.
constexpr float PastLastGate = 192;
/// A metre right of the middle.
constexpr float GatesSidePixels = 60;
constexpr float BeforeEnemyLine = 202;
/// From there, as the two lines meet and the first fall.
constexpr int HeavyFrames = 60;
/// The growth of memory is counted from this share of the levels on: level 30 of 200.
constexpr double SettlingShare = 0.15;
constexpr int WarmUpPictures = 40;
constexpr int FramesBetweenPictures = 120;
/// Rounding in the driver may change a level or two where the picture does not change.
constexpr int MostShotDifference = 2;

/// The thread's milliseconds for each frame.
using Timeline = std::vector<double>;

Timeline TimeFrames(CrowdRun& run, int count) {
    Timeline frames;
    while (std::ssize(frames) < count)
        frames.push_back(run.Step().Thread);
    return frames;
}

/// Every round plays the very same frames, so the median of each frame drops the machine's hiccups and keeps the
/// game's.
Timeline MedianOfEachFrame(const std::vector<Timeline>& rounds) {
    // The first round sets the number of frames. A later round that is shorter makes at() throw,
    // and the surplus of a longer one is ignored. There must be at least one round. If one frame
    // takes 2, 2 and 9 ms in three rounds, its median is 2.
    Timeline medians;
    for (std::size_t frame = 0; frame < rounds.front().size(); ++frame) {
        Timeline times;
        for (const Timeline& round : rounds)
            times.push_back(round.at(frame));
        medians.push_back(Median(times));
    }
    return medians;
}

// The highest of the medians, not the highest sample: a spike counts only if it comes back at the
// same frame in enough rounds.
double Worst(const std::vector<Timeline>& rounds) {
    return std::ranges::max(MedianOfEachFrame(rounds));
}

double Typical(const std::vector<Timeline>& rounds) {
    return Median(MedianOfEachFrame(rounds));
}

/// The game's frames, and bare Bullet's steps along the paths that the members took in them.
std::pair<Timeline, Timeline> TimeAgainstBullet(int frameCount) {
    // The game plays a turn of 20 frames first, and Bullet then follows the recorded positions.
    // Whole turns are played, so the count is rounded up: 240 frames take 12 turns, and 250 would
    // give 260.
    CrowdRun run(UsualCrowd);
    BareBullet bullet(run.MemberPositions(), Physics::SolverIterations() + Physics::SolverVelocityIterations());
    // Short turns expose both to the same load, and yet let each keep the caches for a while.
    constexpr int FramesInTurn = 20;
    Timeline frames;
    Timeline steps;
    while (std::ssize(frames) < frameCount) {
        // Bullet can only start once the turn is over, so the targets of each frame are kept here
        // until then.
        std::vector<std::vector<Vector3>> path;
        for (int frame = 0; frame < FramesInTurn; ++frame) {
            frames.push_back(run.Step().Thread);
            path.push_back(run.MemberPositions());
        }
        for (const std::vector<Vector3>& targets : path)
            steps.push_back(CostOf([&] { bullet.Step(targets, Time::FixedDelta()); }).Thread);
    }
    return {frames, steps};
}

/// The most that a channel of a pixel differs by.
int WorstDifference(const Bitmap& picture, const Bitmap& reference) {
    // Pictures of unequal size cannot be compared pixel by pixel, as one index runs through both.
    // They count as wholly different.
    if (picture.Size != reference.Size)
        return 255;
    int worst = 0;
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
        worst = std::max(worst, std::abs(picture.Pixels[i] - reference.Pixels[i]));
    return worst;
}

}  // namespace

void Benchmarks::MeasureLoading() {
    Session session({.WatchesLosses = false});
    // The thread's clock has run since the process began, so boot_ms includes whatever the main
    // thread did before this call, such as making the window and the renderer. Measured after
    // another group, it would include that group's work too.
    const StartTimes start = TimeStart(session);
    Record("boot_ms", start.ThreadWork,
           fmt::format("to the menu's first picture, with the driver's start; between two pictures {}",
                       start.WorstFrameDetail()));

    CommonLocationsSettings& campaign = *LevelsManager::Instance()->CurrentLocationsSettings();
    Timeline builds;
    for (CommonLocationInfo& location : campaign.LocationInfos()) {
        for (CommonLevelInfo& level : location.LevelInfos) {
            // This leaves only the inner loop. The remaining locations are still entered, but each
            // stops here at its first level, so the limit holds for the whole campaign.
            if (std::ssize(builds) >= _effort.Levels)
                break;
            // The cost covers the creation and the first step after it, where work put off by the
            // creation would show. The wait that follows is outside the timing.
            builds.push_back(CostOf([&] {
                                 LevelsManager::Instance()->CreateLevel({.LocationInfo = location, .LevelInfo = level});
                                 session.Step();
                             }).Thread);
            session.Wait(1);
        }
    }
    Record(
        "level_ms", Median(builds),
        fmt::format("the median of {} levels; the slowest takes {:.0f} ms", builds.size(), std::ranges::max(builds)));

    const StartTimes first = TimeFirstStart();
    // The clock's reading at the menu, less the time spent drawing the pictures on the way there.
    Record("first_boot_ms", first.MenuAt - first.Waiting,
           fmt::format("by the clock, with an empty shader cache; {:.0f} ms of the main thread", first.ThreadWork));
    Record("splash_worst_frame_ms", first.WorstFrame,
           fmt::format("by the clock, from one picture to the next up to the menu's; {}", first.WorstFrameDetail()));
}

void Benchmarks::MeasureFirstStart(const std::filesystem::path& file) {
    Session session({.WatchesLosses = false});
    WriteStartTimes(TimeStart(session), file);
}

/// The pictures before the menu's are those of the splash and the loading screen. Drawing them over and over is
/// waiting, not work; the clocks start with the process.
StartTimes Benchmarks::TimeStart(Session& session) {
    // One entry in each list for every frame up to the menu. WaitForMenu calls back before it
    // looks for the menu, so the lists are not empty when it returns.
    std::vector<Cost> pictures;
    std::vector<double> shownAt;
    WaitForMenu(session, [&] {
        pictures.push_back(CostOf([this] { Draw(); }));
        shownAt.push_back(Cost::Now().Wall);
    });
    // The drawing is taken off as the median times the count: 100 pictures with a median of 4 ms
    // take off 400 ms. A single picture that costs far more than the median therefore leaves its
    // excess in the work.
    const double count = static_cast<double>(pictures.size());
    std::vector<double> frames(shownAt.size());
    // The first element is copied as it is and the others become differences: pictures shown at
    // 500, 516 and 560 ms give 500, 16 and 44. With the first set to 0, the worst is 44, at
    // picture 3 counted from one.
    std::adjacent_difference(shownAt.begin(), shownAt.end(), frames.begin());
    // The time before the first picture is the start's, not a frame's.
    frames.front() = 0;
    const auto worst = std::ranges::max_element(frames);
    const auto worstIndex = static_cast<std::size_t>(worst - frames.begin());
    return {.MenuAt = shownAt.back(),
            .Waiting = Median(pictures, &Cost::Wall) * count,
            .ThreadWork = Cost::Now().Thread - Median(pictures, &Cost::Thread) * count,
            .WorstFrame = *worst,
            .WorstDrawing = pictures[worstIndex].Wall,
            .WorstPicture = static_cast<int>(worstIndex) + 1,
            .Pictures = static_cast<int>(pictures.size())};
}

void Benchmarks::MeasureSimulation() {
    std::vector<Timeline> usual;
    std::vector<Timeline> bare;
    std::vector<Timeline> huge;
    for (int round = 0; round < _effort.Rounds; ++round) {
        // The two references point into different vectors, so growing one does not disturb the
        // other.
        std::tie(usual.emplace_back(), bare.emplace_back()) = TimeAgainstBullet(_effort.Frames);
        // The session of the usual crowd ended with TimeAgainstBullet, so the two crowds never run
        // at once.
        CrowdRun run(HugeCrowd);
        huge.push_back(TimeFrames(run, _effort.Frames));
    }
    Record("sim_vs_bullet", Typical(usual) / Typical(bare),
           fmt::format("{:.2f} ms over {:.2f} ms", Typical(usual), Typical(bare)));
    Record("scale_1000_vs_300", Typical(huge) / Typical(usual),
           fmt::format("{:.2f} ms over {:.2f} ms", Typical(huge), Typical(usual)));
}

void Benchmarks::MeasureHitches() {
    // Each round plays one run through four stretches in road order: the gate, a calm stretch, the
    // deaths and the time after the saw. Only the first three enter the ratio; the saw appears in
    // the detail alone.
    std::vector<Timeline> gate;
    std::vector<Timeline> calm;
    std::vector<Timeline> deaths;
    std::vector<Timeline> saw;
    for (int round = 0; round < _effort.Rounds; ++round) {
        CrowdRun run(CrowdAtGate);
        run.RunTo(BeforeGate);
        // The reference stays valid through the loop because gate does not grow again until the
        // next round. The stretch ends at a place and not after a count of frames, so its length
        // is equal between rounds only as long as they play alike.
        Timeline& throughGate = gate.emplace_back();
        while (run.Distance() < PastCoins)
            throughGate.push_back(run.Step().Thread);
        // A crowd that missed the gate would give a cheap and meaningless figure. Here 100 members
        // must have become 200.
        if (run.Crowd().MemberCount() != 2 * CrowdAtGate)
            throw std::runtime_error("the gate did not double the crowd");
        calm.push_back(TimeFrames(run, _effort.Frames / 2));

        // The blows fall between two steps, so no step includes them. Their cost is added to the
        // first frame after them, which needs at least one frame in that stretch.
        const Cost blast = CostOf([&] { run.BlowUp(Victims); });
        deaths.push_back(TimeFrames(run, _effort.Frames / 2));
        deaths.back().front() += blast.Thread;

        run.RunTo(BeforeSaw);
        saw.push_back(TimeFrames(run, _effort.Frames));
    }
    // With 3 ms at the gate, 4 ms at the deaths and a calm median of 2 ms, the figure is 2.
    Record("worst_vs_median", std::max(Worst(gate), Worst(deaths)) / Typical(calm),
           fmt::format("{:.2f} ms at the gate and {:.2f} ms at the deaths, over {:.2f} ms; after a saw {:.2f} ms, at "
                       "worst {:.2f} ms",
                       Worst(gate), Worst(deaths), Typical(calm), Typical(saw), Worst(saw)));
}

void Benchmarks::MeasureDrawing() {
    {
        // The block ends this run before MeasureHeavyMoment starts its own.
        CrowdRun run(UsualCrowd);
        BareDraw bareDraw(PixelSize);
        // These pictures repeat one moment, as nothing steps between them, and their costs are
        // dropped. A short run warms up for no more frames than it measures.
        for (int frame = 0; frame < std::min(WarmUpPictures, _effort.Frames); ++frame)
            DrawBoth();
        std::vector<Cost> whole;
        std::vector<Cost> bare;
        std::vector<Cost> plain;
        std::vector<double> allocations;
        for (int frame = 0; frame < _effort.Frames; ++frame) {
            // The count spans the step and the game's drawing. It is read again before the results
            // are stored and before the reference captures, so the benchmark's own lists stay out
            // of it.
            const std::int64_t allocationsBefore = AllocationsSoFar();
            run.Step();
            const Cost drawing = CostOf([this] { Draw(); });
            allocations.push_back(static_cast<double>(AllocationsSoFar() - allocationsBefore));
            whole.push_back(drawing);
            bareDraw.Capture();
            bare.push_back(CostOf([&] { bareDraw.Draw(); }));
            // This must come after Draw in the same frame, since it repeats that frame's draw
            // list.
            plain.push_back(CostOf([this] { DrawPlainly(); }));
        }
        Record("draw_vs_bare", Median(whole, &Cost::Process) / Median(bare, &Cost::Process),
               fmt::format("{:.1f} ms over {:.1f} ms on all threads, {:.1f} over {:.1f} on the main one, {:.1f} over "
                           "{:.1f} by the clock; {} and {} triangles",
                           Median(whole, &Cost::Process), Median(bare, &Cost::Process), Median(whole, &Cost::Thread),
                           Median(bare, &Cost::Thread), Median(whole, &Cost::Wall), Median(bare, &Cost::Wall),
                           _gameFrame.Triangles, bareDraw.Triangles()));
        RecordAgainstPlain("draw_vs_bare_scene", whole, plain);
        // RecordAgainstPlain has just drawn the game's frame again; without that, the shot would
        // show the plain picture.
        Shoot("drawing");
        Record("allocations_per_frame", Median(allocations),
               fmt::format("none in {} of {} frames", std::ranges::count(allocations, 0), allocations.size()));

        run.PutHatsOn();
        Draw();
        Shoot("hats");
        Record("draw_calls", _renderer.Statistics().DrawCalls,
               fmt::format("with hats; {} triangles", _renderer.Statistics().Triangles));
        Record("peak_mb", PeakResidentMegabytes(), "resident, the graphics driver included");
    }
    MeasureHeavyMoment();
    // The comparison waits until all three shots, drawing, hats and heavy, have been taken. A
    // difference above the limit is logged and does not stop the run.
    if (!_effort.ReferenceShots.empty()) {
        Record("shots_differ_by", _worstShotDifference, "levels of a channel at most, against the earlier shots");
        if (_worstShotDifference > MostShotDifference)
            Log::Error("The pictures have changed: some pixel differs by {} levels", _worstShotDifference);
    }
}

/// The crowd meets the enemy line of 48 on Candy1: the most figures and deaths on screen at once in the campaign.
void Benchmarks::MeasureHeavyMoment() {
    CrowdRun run(HeavyCrowd, CrowdRun::Steering::Straight, HeavyLevel);
    // A row goes to the side of the crowd's centre: right of the line, none of them takes the crowd past its slots.
    run.ShiftFinger(GatesSidePixels);
    run.RunTo(PastLastGate);
    run.ShiftFinger(0);
    // The gates on the way may have changed the count, so the crowd is brought back to 120 before
    // the line comes into view.
    run.SetMemberCount(HeavyCrowd);
    run.RunTo(BeforeEnemyLine);
    std::vector<Cost> whole;
    std::vector<Cost> plain;
    for (int frame = 0; frame < std::min(HeavyFrames, _effort.Frames); ++frame) {
        run.Step();
        whole.push_back(CostOf([this] { Draw(); }));
        plain.push_back(CostOf([this] { DrawPlainly(); }));
    }
    RecordAgainstPlain("heavy_vs_bare_scene", whole, plain);
    Shoot("heavy");
}

// Both lists must hold samples of the same frames. The ratio uses the time of the whole process,
// so work moved to another thread still counts; the detail adds the main thread and the clock.
void Benchmarks::RecordAgainstPlain(std::string name, const std::vector<Cost>& whole, const std::vector<Cost>& plain) {
    Record(std::move(name), Median(whole, &Cost::Process) / Median(plain, &Cost::Process),
           fmt::format("{:.1f} ms over {:.1f} ms on all threads, {:.1f} over {:.1f} on the main one, {:.1f} over "
                       "{:.1f} by the clock; {} and {} draws",
                       Median(whole, &Cost::Process), Median(plain, &Cost::Process), Median(whole, &Cost::Thread),
                       Median(plain, &Cost::Thread), Median(whole, &Cost::Wall), Median(plain, &Cost::Wall),
                       _gameFrame.DrawCalls, _plainFrame.DrawCalls));
    // The last frame shows again, for its picture.
    Draw();
}

void Benchmarks::MeasureMemory() {
    Session session({.WatchesLosses = false});
    Playthrough playthrough(session, {.Attempts = _effort.Levels});
    std::vector<double> megabytes;
    playthrough.OnAttemptEnded = [&](const Attempt&) { megabytes.push_back(ResidentMegabytes()); };
    for (int frame = 0; !playthrough.IsOver(); ++frame) {
        playthrough.Step();
        // A picture now and then keeps the renderer's memory in the measurement without drawing
        // every frame.
        if (frame % FramesBetweenPictures == 0)
            Draw();
    }
    // With 200 levels this is 30, so the base is the reading at index 29. Rounding up gives at
    // least 1 for any positive number of levels, which keeps the index from going below zero.
    const auto settled = static_cast<std::size_t>(std::ceil(SettlingShare * _effort.Levels));
    const double before = megabytes.at(settled - 1);
    // Growth from 400 MB to 410 MB gives 2.5.
    Record("growth_percent", 100 * (megabytes.back() / before - 1),
           fmt::format("{:.1f} MB after level {}, {:.1f} MB after level {}", before, settled, megabytes.back(),
                       megabytes.size()));
}

void Benchmarks::Record(std::string name, double value, std::string_view detail) {
    fmt::print("{:<22}{:>8.2f}  {}\n", name, value, detail);
    // The flush makes each figure appear at once, even when the output goes to a pipe or a file.
    std::fflush(stdout);
    _figures.push_back({std::move(name), value});
}

// Reads whatever was drawn last, so the wanted picture must be drawn just before. The worst
// difference is kept across all shots, and an earlier shot that is absent is an error and not a
// match.
void Benchmarks::Shoot(std::string_view name) {
    if (_effort.ShotFolder.empty() && _effort.ReferenceShots.empty())
        return;
    const Bitmap picture = _renderer.ReadPixels();
    const std::string file = fmt::format("{}.png", name);
    if (!_effort.ShotFolder.empty())
        picture.SavePng(_effort.ShotFolder / file);
    if (!_effort.ReferenceShots.empty()) {
        const std::optional<std::string> reference = ReadFile(_effort.ReferenceShots / file);
        if (!reference)
            throw std::runtime_error(fmt::format("there is no earlier shot {}", file));
        _worstShotDifference = std::max(_worstShotDifference, WorstDifference(picture, DecodePng(*reference)));
    }
}

void Benchmarks::Draw() {
    _renderer.Draw(PixelSize);
    // Waiting here makes the measured cost include finishing the picture, not just handing over
    // the commands.
    _renderer.Finish();
    // The renderer's statistics are copied at once, because the next drawing, plain or not, is
    // read from the same place.
    _gameFrame = _renderer.Statistics();
}

void Benchmarks::DrawPlainly() {
    _renderer.DrawPlainly();
    _renderer.Finish();
    _plainFrame = _renderer.Statistics();
}

void Benchmarks::DrawBoth() {
    Draw();
    DrawPlainly();
}

}  // namespace throng
