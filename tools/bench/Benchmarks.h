#pragma once

#include "engine/desktop/Window.h"
#include "engine/render/FrameRenderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace throng {

/// How long the benchmarks run.
struct Effort {
    int Rounds = 5;
    int Frames = 240;                  ///< Of each stretch that is timed.
    int Levels = 200;                  ///< Played for the memory's growth.
    std::filesystem::path ShotFolder;  ///< Where the drawing group saves its timed frames, to compare the looks.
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
    /// How the crowd answers the finger.
    void MeasureFeel();

    const std::vector<Figure>& Figures() const { return _figures; }

private:
    void MeasureSwipe();

    void Record(std::string name, double value, std::string_view detail);
    void Draw();
    void Shoot(std::string_view name);

    Effort _effort;
    Window _window{{.IsOffscreen = true}};
    FrameRenderer _renderer{DrawingAim::Speed};
    std::vector<Figure> _figures;
};

}  // namespace throng
