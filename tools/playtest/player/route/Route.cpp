#include "playtest/player/route/Route.h"

#include "game/crowd/SteeredCrowd.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBase.h"
#include "playtest/Session.h"
#include "playtest/player/route/Rehearsal.h"

#include <algorithm>

namespace throng {

namespace {

constexpr float LaneWidth = 0.4f;
/// In lanes a leg. The widest takes a finger less than a screen's width a second.
constexpr int Swerves[] = {0, -1, 1, -2, 2, -4, 4};
constexpr int MostWaits = 18;
/// A wait is considered only when something moves within this distance of the crowd's middle.
constexpr float WaitRange = 13;
constexpr float SlowestPlannedSpeed = 4;
constexpr float RoadMargin = 0.4f;

// In points, of which one is worth a hundredth of the crowd.
constexpr float WaitCost = 0.9f;
constexpr float SwerveCost = 0.03f;
constexpr float OffCenterCost = 0.004f;
/// For each leg on which the whole crowd is squeezed against the road's edge.
constexpr float OffRoadCost = 1.5f;
constexpr float RuinCost = 300;
/// Makes an early loss count for more than a late one, which may yet be avoided.
constexpr float EarlinessShare = 0.004f;
/// Routes that are this far behind the best at the same place along the track are given up.
constexpr float HopelessGap = 250;

float CrowdPoints(int count) {
    return count == 0 ? -RuinCost : 100 * std::log(static_cast<float>(count) + 1);
}

/// Finds the best route by keeping, for each row of the track, lane and number of waits, the best way to get there.
class RouteSearch {
public:
    RouteSearch(const LevelBase& level, const Lookout& lookout, const RouteWish& wish)
        : _wish(wish),
          _crowd(*level.CrowdController().As<SteeredCrowd>()),
          _start(Helm::Of(_crowd).Position),
          _halfWidth(level.MaxSideOffset()),
          _sideLanes(ToInt(_halfWidth / LaneWidth + 0.01f)),
          _rowLength(std::max(_crowd.CurrentMoveSpeed(), SlowestPlannedSpeed) * Session::FrameSeconds *
                     Route::LegFrames),
          _rows(RowsUpTo(level.GetFinishTrigger()->Object().Position().z)),
          _mostWaits(!wish.SeeksRuin && !_crowd.IsAutoRun() ? MostWaits : 0),
          _shape(_crowd),
          _rehearsal(_shape,
                     Forecast(level, lookout, Band(_start.z - Route::StretchBehind, RowZ(_rows) + _shape.Extent().Far),
                              2 * (_rows + _mostWaits + 1)),
                     _halfWidth, wish.SeeksRuin) {}

    Route Find() {
        _nodes.push_back({.Outlook = _rehearsal.Start(_start, _crowd.IsAutoRun()), .X = _start.x});
        Row row = EmptyRow();
        row[Cell(0, LaneAt(_start.x))] = 0;
        for (int index = 0; index < _rows; ++index)
            row = Cross(index, std::move(row));
        return TraceBack(Best(row));
    }

private:
    struct Node {
        Prospect Outlook;
        float X = 0;
        float Running = 0;  ///< The points that have been gathered leg by leg.
        float Score = 0;
        int Waits = 0;
        int Parent = None;
    };
    /// The index of each cell's node.
    using Row = std::vector<int>;

    static constexpr int None = -1;

    int RowsUpTo(float finishZ) const {
        return std::max(2, CeilToInt(std::min(Route::Horizon, finishZ - _start.z) / _rowLength));
    }
    float RowZ(int row) const { return _start.z + _rowLength * static_cast<float>(row); }
    Patch Band(float near, float far) const { return {-3 * _halfWidth, 3 * _halfWidth, near, far}; }
    int LaneAt(float x) const { return Clamp(RoundToInt(x / LaneWidth), -_sideLanes, _sideLanes); }
    int Cell(int waits, int lane) const { return waits * (2 * _sideLanes + 1) + lane + _sideLanes; }
    Row EmptyRow() const { return Row(Cell(_mostWaits, _sideLanes) + 1, None); }

    int Best(const Row& row) const {
        return std::ranges::max(row, {}, [this](int node) { return node == None ? -INFINITY : _nodes[node].Score; });
    }

    bool IsAnythingMovingNear(float z) const {
        return std::ranges::any_of(_rehearsal.Pieces(), [&](const Piece& piece) {
            return piece.Moves() && (piece.Kind == Role::Hazard || piece.Kind == Role::Floor) &&
                   piece.Reach.Overlaps(Band(z, z + WaitRange));
        });
    }

    /// Gives the next row.
    Row Cross(int index, Row row) {
        const std::vector<int> near = _rehearsal.PiecesNear(Band(RowZ(index), RowZ(index + 1)));
        const bool mayWait = IsAnythingMovingNear(RowZ(index));
        const float hopeless = _nodes[Best(row)].Score - HopelessGap;
        Row next = EmptyRow();
        // A wait fills a later cell of this same row.
        for (const int& node : row) {
            if (node == None || _nodes[node].Score < hopeless)
                continue;
            const int lane = LaneAt(_nodes[node].X);
            if (mayWait && _nodes[node].Waits < _mostWaits)
                Keep(row, Follow(node, index, _nodes[node].X, /*isWait=*/true, near));
            for (const int swerve : Swerves) {
                if (std::abs(lane + swerve) <= _sideLanes)
                    Keep(next, Follow(node, index, static_cast<float>(lane + swerve) * LaneWidth, false, near));
            }
        }
        return next;
    }

    Node Follow(int parent, int row, float endX, bool isWait, std::span<const int> near) const {
        Node node = _nodes[parent];
        const Vector3 from{node.X, 0, RowZ(row)};
        const Vector3 to{endX, 0, RowZ(isWait ? row : row + 1)};
        const Patch middle = Patch::At((from + to) / 2.0f);
        const int tick = 2 * (row + node.Waits);
        _rehearsal.Advance(node.Outlook, {middle.Joined(Patch::At(from)), tick}, near);
        _rehearsal.Advance(node.Outlook, {middle.Joined(Patch::At(to)), tick + 1}, near);

        node.Parent = parent;
        node.X = endX;
        node.Waits += isWait;
        Judge(node, endX - from.x, isWait);
        return node;
    }

    void Judge(Node& node, float swerve, bool isWait) const {
        const Prospect& outlook = node.Outlook;
        const int count = outlook.Count();
        const float sign = _wish.SeeksRuin ? -1 : 1;
        const float points = sign * CrowdPoints(count);
        const float roadEdge = _halfWidth + RoadMargin;
        const Places onRoad = _shape.Within({-roadEdge - node.X, roadEdge - node.X, -INFINITY, INFINITY});
        const auto offRoad = static_cast<float>((outlook.Members & ~onRoad).count());

        node.Running -= SwerveCost * swerve * swerve / LaneWidth + OffCenterCost * std::abs(node.X) +
                        OffRoadCost * offRoad / static_cast<float>(std::max(count, 1));
        node.Running += isWait ? -WaitCost * (1 + _wish.WaitedSeconds * _wish.WaitedSeconds) : EarlinessShare * points;
        node.Score = node.Running + points + sign * (outlook.Prizes - outlook.Risk);
    }

    void Keep(Row& row, const Node& node) {
        int& kept = row[Cell(node.Waits, LaneAt(node.X))];
        if (kept == None) {
            kept = static_cast<int>(_nodes.size());
            _nodes.push_back(node);
        } else if (node.Score > _nodes[kept].Score) {
            _nodes[kept] = node;
        }
    }

    Route TraceBack(int last) const {
        Route route{.StartX = _start.x};
        for (int node = last; _nodes[node].Parent != None; node = _nodes[node].Parent)
            route.Legs.push_back({_nodes[node].X, _nodes[node].Waits > _nodes[_nodes[node].Parent].Waits});
        std::ranges::reverse(route.Legs);
        return route;
    }

    RouteWish _wish;
    const SteeredCrowd& _crowd;
    Vector3 _start;
    float _halfWidth;
    int _sideLanes;
    float _rowLength;
    int _rows;
    int _mostWaits;
    CrowdShape _shape;
    Rehearsal _rehearsal;
    std::vector<Node> _nodes;
};

}  // namespace

float Route::XAt(int frame) const {
    const int leg = frame / LegFrames;
    if (leg >= std::ssize(Legs))
        return Legs.empty() ? StartX : Legs.back().EndX;
    return Lerp(leg == 0 ? StartX : Legs[leg - 1].EndX, Legs[leg].EndX,
                static_cast<float>(frame % LegFrames) / LegFrames);
}

bool Route::WaitsAt(int frame) const {
    const int leg = frame / LegFrames;
    return leg < std::ssize(Legs) && Legs[leg].IsWait;
}

Route PlanRoute(const LevelBase& level, const Lookout& lookout, const RouteWish& wish) {
    return RouteSearch(level, lookout, wish).Find();
}

}  // namespace throng
