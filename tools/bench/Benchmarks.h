#pragma once

#include "bench/FirstStart.h"
#include "bench/Meters.h"
#include "engine/desktop/Window.h"
#include "engine/render/FrameRenderer.h"
#include "playtest/Session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace throng {

/// How long the benchmarks run.
struct Effort {
    int Rounds = 5;
    int Frames = 240;                      ///< Of each stretch that is timed.
    int Levels = 200;                      ///< Played for the memory's growth.
    std::filesystem::path ShotFolder;      ///< Where the drawing group saves its timed frames, to compare the looks.
    std::filesystem::path ReferenceShots;  ///< Earlier shots, which the new ones may differ from by 2 levels at most.
};

/// One result.
struct Figure {
    std::string Name;
    double Value = 0;
};

/// The measurements of docs/performance.md. Each prints its figures, with the times that they come from.
class Benchmarks {
public:
    explicit Benchmarks(Effort effort) : _effort(effort) {}

    void MeasureLoading();
    void MeasureSimulation();
    void MeasureHitches();
    void MeasureDrawing();
    void MeasureMemory();
    /// How the game feels to a player, in the hand, to the eye and to the ear: docs/performance.md lists its figures.
    void MeasureFeel();
    /// Only starts the game, and writes how that went to the file; MeasureLoading runs this in a fresh process.
    void MeasureFirstStart(const std::filesystem::path& file);

    const std::vector<Figure>& Figures() const { return _figures; }

private:
    // The parts of MeasureFeel.
    void MeasureSwipe();
    void MeasureStraddle();
    void MeasureColours();
    void MeasureMix();
    void MeasureInterfaceSounds();

    void MeasureHeavyMoment();

    void Record(std::string name, double value, std::string_view detail);
    /// The game's frames over the plain drawing of the same draw lists, taken in turn.
    void RecordAgainstPlain(std::string name, const std::vector<Cost>& whole, const std::vector<Cost>& plain);
    void Draw();
    /// The last frame's draw list again, as plainly as the driver can draw it.
    void DrawPlainly();
    void DrawBoth();
    void Shoot(std::string_view name);
    StartTimes TimeStart(Session& session);

    Effort _effort;
    Window _window{{.IsOffscreen = true}};
    FrameRenderer _renderer{DrawingAim::Speed, _window.MakeSideContexts(FrameRenderer::UsefulSideContexts())};
    FrameStatistics _gameFrame;
    FrameStatistics _plainFrame;
    std::vector<Figure> _figures;
    int _worstShotDifference = 0;
};

}  // namespace throng
