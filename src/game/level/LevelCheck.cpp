#include "game/level/LevelCheck.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBase.h"
#include "game/settings/GameLayers.h"

#include <algorithm>
#include <set>

namespace throng {

namespace {

/// How far the finish may lie from the end of the road, for a piece of road that stops just short of it.
constexpr float RoadSlack = 1;
/// The stretch of track that a player takes in at a glance, and that a crowd crosses in a few seconds.
constexpr float StretchMeters = 40;
/// Pickups, gates, traps and walls: the busiest stretch of a shipped level holds 17. Far beyond, the physics and the
/// drawing fall behind, and a playtest's player can no longer weigh every piece of the stretch.
constexpr int MostPiecesPerStretch = 256;

/// A run starts at the level's origin and goes along +Z.
constexpr float StartZ = 0;

struct Piece {
    float Z = 0;
    const SceneObject* Placed = nullptr;  ///< The level's own child that brought it.
};

template <class Visit>
void ForEachBelow(const SceneObject& object, const SceneObject* placed, Visit& visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        visit(child, placed ? placed : &child);
        ForEachBelow(child, placed ? placed : &child, visit);
    }
}

/// The child of the level that holds the object.
const SceneObject& PlacedBy(const SceneObject& root, const SceneObject& object) {
    const SceneObject* placed = &object;
    while (placed->Parent() && placed->Parent().Get() != &root)
        placed = placed->Parent().Get();
    return *placed;
}

bool IsSameFile(const DataOrigin& a, const DataOrigin& b) {
    return a.File && b.File && *a.File == *b.File;
}

class LevelChecker {
public:
    LevelChecker(const Template& level, const std::string& name)
        : _level(level), _root(level.Root()), _file(level.OriginOf(_root)), _name(name) {
        _file.Line = 0;
    }

    void Check() const {
        const Ref<LevelBase> base = _root.GetComponent<LevelBase>();
        if (!base)
            Fail(_file, fmt::format("'{}' is listed as a level, but has no LevelBase: a level extends Levels/Base or "
                                    "one of its kinds",
                                    _name));
        const Ref<FinishTrigger> finish = base->GetFinishTrigger();
        if (!finish || !finish->Object().GetComponent<Collider>())
            Fail(_file, "the level has no finish line: its finishTriger must name an object with a collider");
        const SceneObject& finishPart = PlacedBy(_root, finish->Object());
        // Where the level moved its finish; the level's file if it left that to a template.
        const DataOrigin placed = _level.OriginOf(finishPart);
        const DataOrigin& where = IsSameFile(placed, _file) ? placed : _file;
        CheckReach(finishPart, where);
        CheckCrowding(finishPart);
    }

private:
    [[noreturn]] static void Fail(const DataOrigin& where, std::string_view message) {
        throw DataError(where, message);
    }

    /// The finish brings its own ground, so it is enough that the road leads to the finish's origin, its line.
    void CheckReach(const SceneObject& finishPart, const DataOrigin& where) const {
        const Vector3 line = finishPart.Position();
        if (line.z <= StartZ)
            Fail(where, fmt::format("the finish, at z = {}, lies behind the start, at z = {}", line.z, StartZ));
        bool isOnRoad = false;
        float roadEnd = StartZ;
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            if (placed == &finishPart || object.Layer() != GameLayers::Get().Ground)
                return;
            for (const Ref<Collider>& ground : object.GetComponents<Collider>()) {
                if (ground->IsTrigger())
                    continue;
                const Bounds road = ground->WorldBounds();
                roadEnd = std::max(roadEnd, road.Max.z);
                isOnRoad = isOnRoad || (road.Min.z - RoadSlack <= line.z && line.z <= road.Max.z + RoadSlack &&
                                        road.Min.x <= line.x && line.x <= road.Max.x);
            }
        };
        ForEachBelow(_root, nullptr, visit);
        if (!isOnRoad)
            Fail(where, fmt::format("the finish, at [{}, {}], lies on no road, and the road ends at z = {}", line.x,
                                    line.z, roadEnd));
    }

    void CheckCrowding(const SceneObject& finishPart) const {
        std::vector<Piece> pieces;
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            const GameLayers& layers = GameLayers::Get();
            const int layer = object.Layer();
            if (placed == &finishPart || (layer != layers.Trigger && layer != layers.Wall))
                return;
            for (const Ref<Collider>& collider : object.GetComponents<Collider>())
                pieces.push_back({collider->WorldBounds().Center().z, placed});
        };
        ForEachBelow(_root, nullptr, visit);
        std::ranges::sort(pieces, {}, &Piece::Z);
        for (std::size_t first = 0, last = 0; last < pieces.size(); ++last) {
            while (pieces[last].Z - pieces[first].Z > StretchMeters)
                ++first;
            if (last - first + 1 > MostPiecesPerStretch) {
                const DataOrigin placed = _level.OriginOf(*pieces[last].Placed);
                Fail(IsSameFile(placed, _file) ? placed : _file,
                     fmt::format("more than {} pieces lie within {} m of track, from z = {}", MostPiecesPerStretch,
                                 StretchMeters, pieces[first].Z));
            }
        }
    }

    const Template& _level;
    const SceneObject& _root;
    DataOrigin _file;
    const std::string& _name;
};

/// Every level of every list of locations in a file of its own, each once.
std::set<std::string> ListedLevels() {
    std::set<std::string> levels;
    for (const std::string& name : Assets().Names()) {
        if (const auto file = Assets().FileOf(name); !file || file->extension() != ".asset")
            continue;
        const Ref<CommonLocationsSettings> settings = Assets().TryLoad<CommonLocationsSettings>(name);
        if (!settings)
            continue;
        for (auto locations : {settings->TutorialLocationInfos(), settings->LocationInfos()}) {
            for (const CommonLocationInfo& location : locations) {
                for (const CommonLevelInfo& level : location.LevelInfos) {
                    if (!level.LevelPrefabAsset.IsEmpty())
                        levels.insert(level.LevelPrefabAsset.ResourcePath());
                }
            }
        }
    }
    return levels;
}

}  // namespace

bool CheckLevels() {
    bool isSound = true;
    for (const std::string& name : ListedLevels()) {
        const Ref<Template> level = Assets().TryLoad<Template>(name);
        if (!level) {
            // A faulty template has been logged in loading.
            if (const auto file = Assets().FileOf(name); file && file->extension() == ".asset")
                Log::Error("{}: '{}' is listed as a level, but is no template", file->string(), name);
            isSound = false;
            continue;
        }
        try {
            LevelChecker(*level, name).Check();
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            isSound = false;
        }
    }
    return isSound;
}

}  // namespace throng
