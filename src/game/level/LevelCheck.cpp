#include "game/level/LevelCheck.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBase.h"
#include "game/settings/GameLayers.h"
#include "game/track/Gate.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace throng {

namespace {

/// How far the finish may lie from the end of the road, for a piece of road that stops just short of it, and how
/// wide a gap between two pieces of road may be: a runner steps over less.
constexpr float RoadSlack = 1;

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

/// Over a piece of road, or within a step of its end.
bool LiesOnRoad(const std::vector<Bounds>& roads, Vector3 point) {
    return std::ranges::any_of(roads, [&](const Bounds& road) {
        return road.Min.x <= point.x && point.x <= road.Max.x && road.Min.z - RoadSlack <= point.z &&
               point.z <= road.Max.z + RoadSlack;
    });
}

/// A level as a location lists it.
struct Listing {
    std::string Name;  ///< Of the template.
    const CommonLevelInfo* Entry = nullptr;
};

class LevelChecker {
public:
    LevelChecker(const Template& level, const Listing& listing, const std::optional<CrowdingLimit>& limit)
        : _level(level),
          _root(level.Root()),
          _file(level.OriginOf(_root)),
          _name(listing.Name),
          _entry(*listing.Entry),
          _limit(limit) {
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
        CheckOneFinish(*finish, finishPart);
        CheckType(*base);
        CheckReach(finishPart, where);
        CheckSlots(*base, finishPart);
        if (_limit)
            CheckCrowding(finishPart);
    }

private:
    [[noreturn]] static void Fail(const DataOrigin& where, std::string_view message) {
        throw DataError(where, message);
    }

    /// A second finish would end the run wherever the crowd met it first, and the base's path reaches only one.
    void CheckOneFinish(const FinishTrigger& finish, const SceneObject& finishPart) const {
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            const Ref<FinishTrigger> other = object.GetComponent<FinishTrigger>();
            if (!other || other.Get() == &finish)
                return;
            const DataOrigin origin = _level.OriginOf(*placed);
            Fail(IsSameFile(origin, _file) ? origin : _file,
                 fmt::format("the level has two finishes: '{}' holds one, and its finishTriger names the one under "
                             "'{}', but the crowd stops at whichever it meets first: remove one",
                             placed->Name(), finishPart.Name()));
        };
        ForEachBelow(_root, nullptr, visit);
    }

    /// The locations' entry says how the level is shown and paid; the template, how it plays.
    void CheckType(const LevelBase& base) const {
        if (_entry.Type == base.LevelType())
            return;
        const std::vector<std::string> types{LevelTypes::Normal, LevelTypes::Bonus, LevelTypes::Boss};
        Fail(_entry.Origin, fmt::format("the entry of '{}' has type '{}', but {} is a level of type '{}' (its "
                                        "levelType): give the entry type: {}{}",
                                        _entry.Name, _entry.Type, _name, base.LevelType(), base.LevelType(),
                                        base.LevelType() == LevelTypes::Normal ? ", or leave type out" : ""));
    }

    /// The finish brings its own ground, so it is enough that the road leads to the finish's origin, its line. On the
    /// way there the crowd must have ground below it everywhere, or a pit to fall into.
    void CheckReach(const SceneObject& finishPart, const DataOrigin& where) const {
        const Vector3 line = finishPart.Position();
        if (line.z <= StartZ)
            Fail(where, fmt::format("the finish, at z = {}, lies behind the start, at z = {}", line.z, StartZ));
        struct Floor {
            float From = 0;
            float To = 0;
            const SceneObject* Placed = nullptr;
        };
        std::vector<Floor> floors;  // Spans along the track, of road and of pits.
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            const GameLayers& layers = GameLayers::Get();
            const bool isGround = object.Layer() == layers.Ground;
            if (placed == &finishPart || (!isGround && object.Layer() != layers.Death))
                return;
            for (const Ref<Collider>& ground : object.GetComponents<Collider>()) {
                if (ground->IsTrigger() && isGround)
                    continue;
                const Bounds road = ground->WorldBounds();
                // The run starts at the middle of the road, and goes straight on.
                if (road.Min.x <= 0 && 0 <= road.Max.x)
                    floors.push_back({road.Min.z, road.Max.z, placed});
            }
        };
        ForEachBelow(_root, nullptr, visit);
        const std::vector<Bounds> roads = Roads(finishPart);
        if (!LiesOnRoad(roads, line)) {
            float roadEnd = StartZ;
            for (const Bounds& road : roads)
                roadEnd = std::max(roadEnd, road.Max.z);
            Fail(where, fmt::format("the finish, at [{}, {}], lies on no road, and the road ends at z = {}", line.x,
                                    line.z, roadEnd));
        }
        std::ranges::sort(floors, {}, &Floor::From);
        float reached = StartZ;
        for (const Floor& floor : floors) {
            if (floor.From > reached + RoadSlack && reached < line.z - RoadSlack) {
                // Told at the piece that follows the gap, before which the road is missing.
                const DataOrigin placed = _level.OriginOf(*floor.Placed);
                Fail(IsSameFile(placed, _file) ? placed : _file,
                     fmt::format("the road has a gap from z = {} to z = {}, where the crowd would run on nothing: lay "
                                 "road there (Track/Road is 10 m long), or a pit (Track/Pit)",
                                 reached, std::min(floor.From, line.z)));
            }
            reached = std::max(reached, floor.To);
        }
    }

    /// The bounds of every piece of road, the finish's own ground left out.
    std::vector<Bounds> Roads(const SceneObject& finishPart) const {
        std::vector<Bounds> roads;
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            if (placed == &finishPart || object.Layer() != GameLayers::Get().Ground)
                return;
            for (const Ref<Collider>& ground : object.GetComponents<Collider>()) {
                if (!ground->IsTrigger())
                    roads.push_back(ground->WorldBounds());
            }
        };
        ForEachBelow(_root, nullptr, visit);
        return roads;
    }

    /// The most members that a way through can gather, losing none: the runners that the level starts with, every
    /// recruit on the road met, and each row's better gate. What lies off the road is never met.
    void CheckSlots(const LevelBase& base, const SceneObject& finishPart) const {
        const auto& infos = base.LocalLevelInfos();
        const auto info = std::ranges::find(infos, base.LevelType(), &LocalLevelInfo::LevelType);
        const Ref<LevelMultiplicatorCrowdController> crowd =
            info == infos.end() ? nullptr : info->CrowdController.As<LevelMultiplicatorCrowdController>();
        if (!crowd)
            return;
        std::set<const RunningCharacter*> starters;
        for (const Ref<RunningCharacter>& starter : base.StartCharacters()) {
            if (starter)
                starters.insert(starter.Get());
        }
        const std::vector<Bounds> roads = Roads(finishPart);
        struct Meeting {
            float Z = 0;
            const Gate* Arithmetic = nullptr;  ///< Else a recruit.
            const SceneObject* Placed = nullptr;
        };
        std::vector<Meeting> meetings;
        auto visit = [&](const SceneObject& object, const SceneObject* placed) {
            if (placed == &finishPart || !LiesOnRoad(roads, object.Position()))
                return;
            if (const Ref<Gate> gate = object.GetComponent<Gate>())
                meetings.push_back({object.Position().z, gate.Get(), placed});
            const Ref<RunningCharacter> figure = object.GetComponent<RunningCharacter>();
            if (figure && figure->StartCharacterTeam() == CharacterTeam::None && !starters.contains(figure.Get()))
                meetings.push_back({object.Position().z, nullptr, placed});
        };
        ForEachBelow(_root, nullptr, visit);
        // At one place, recruits first: that is the better order.
        std::ranges::sort(meetings, {}, [](const Meeting& each) { return std::pair(each.Z, bool(each.Arithmetic)); });
        const int slots = crowd->Formation().SlotCount();
        int members = crowd->StartCharacterCount() + static_cast<int>(starters.size());
        std::set<const Gate*> passed;
        for (const Meeting& meeting : meetings) {
            if (!meeting.Arithmetic) {
                ++members;
            } else if (passed.insert(meeting.Arithmetic).second) {
                const auto after = [&](const Gate& gate) {
                    return members + std::min(gate.CountChange(members), std::max(crowd->MostMembers() - members, 0));
                };
                const Ref<Gate> pair = meeting.Arithmetic->PairGate();
                int best = after(*meeting.Arithmetic);
                if (pair && passed.insert(pair.Get()).second)
                    best = std::max(best, after(*pair));
                else if (!pair)
                    best = std::max(best, members);  // A gate on its own may be passed by.
                members = best;
            }
            if (members > slots) {
                const DataOrigin placed = _level.OriginOf(*meeting.Placed);
                Fail(IsSameFile(placed, _file) ? placed : _file,
                     fmt::format("the best way through has {} members here, at z = {}, but the crowd has {} slots "
                                 "(its crowdElementsMaxCount), and the rest would crowd its middle: give less up to "
                                 "here, or take some away",
                                 members, meeting.Z, slots));
            }
        }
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
            while (pieces[last].Z - pieces[first].Z > _limit->StretchMeters)
                ++first;
            if (std::cmp_greater(last - first + 1, _limit->MostPieces)) {
                const DataOrigin placed = _level.OriginOf(*pieces[last].Placed);
                Fail(IsSameFile(placed, _file) ? placed : _file,
                     fmt::format("more than {} pieces lie within {} m of track, from z = {}: {}", _limit->MostPieces,
                                 _limit->StretchMeters, pieces[first].Z, _limit->Reason));
            }
        }
    }

    const Template& _level;
    const SceneObject& _root;
    DataOrigin _file;
    const std::string& _name;
    const CommonLevelInfo& _entry;
    const std::optional<CrowdingLimit>& _limit;
};

std::string Where(const DataOrigin& origin) {
    return origin.File ? fmt::format("{}:{}", *origin.File, origin.Line) : "?";
}

/// Every level of every list of locations in a file of its own, each once, with its first entry. Within one list, two
/// entries of one name are a fault, for the name keys the level's saved progress and its analytics, and picks it; and
/// so is a location without levels, which the campaign would pass by.
std::map<std::string, const CommonLevelInfo*> ListedLevels(bool& isSound) {
    std::map<std::string, const CommonLevelInfo*> levels;
    for (const std::string& name : Assets().Names()) {
        if (const auto file = Assets().FileOf(name); !file || file->extension() != ".asset")
            continue;
        const Ref<CommonLocationsSettings> settings = Assets().TryLoad<CommonLocationsSettings>(name);
        if (!settings)
            continue;
        std::map<std::string, const CommonLevelInfo*> named;
        for (auto locations : {settings->TutorialLocationInfos(), settings->LocationInfos()}) {
            for (const CommonLocationInfo& location : locations) {
                if (location.LevelInfos.empty()) {
                    Log::Error("{}", DataError(location.Origin, "this location lists no levels, and the campaign "
                                                                "would pass it by: list them under levelInfos, or "
                                                                "take the location out")
                                         .what());
                    isSound = false;
                }
                for (const CommonLevelInfo& level : location.LevelInfos) {
                    if (!level.LevelPrefabAsset.IsEmpty())
                        levels.emplace(level.LevelPrefabAsset.ResourcePath(), &level);
                    const auto [first, isNew] = named.emplace(level.Name, &level);
                    if (isNew)
                        continue;
                    Log::Error("{}", DataError(level.Origin,
                                               fmt::format("the level '{}' is listed at {} too: the two would share "
                                                           "a saved progress and an analytics name, and --level "
                                                           "would reach only the first: give each a name of its own",
                                                           level.Name, Where(first->second->Origin)))
                                         .what());
                    isSound = false;
                }
            }
        }
    }
    return levels;
}

}  // namespace

bool CheckLevels(const std::optional<CrowdingLimit>& limit) {
    bool isSound = true;
    for (const auto& [name, entry] : ListedLevels(isSound)) {
        const Ref<Template> level = Assets().TryLoad<Template>(name);
        if (!level) {
            // A faulty template has been logged in loading.
            if (const auto file = Assets().FileOf(name); file && file->extension() == ".asset")
                Log::Error("{}: '{}' is listed as a level, but is no template", file->string(), name);
            isSound = false;
            continue;
        }
        try {
            LevelChecker(*level, {name, entry}, limit).Check();
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            isSound = false;
        }
    }
    return isSound;
}

}  // namespace throng
