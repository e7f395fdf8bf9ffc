#include "bench/Benchmarks.h"
#include "bench/CrowdRun.h"
#include "engine/base/Enum.h"
#include "engine/base/Lab.h"
#include "engine/device/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Objects.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelsManager.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/skins/SkinKinds.h"
#include "playtest/player/Thumb.h"

#include <fmt/format.h>

namespace throng {

namespace {

/// A figure's own colour, not what the light and the camera's distance do at its edges.
constexpr int EdgePixels = 2;
/// What a figure of a colour's crowd is, on a road: a crowd of the tutorial's size.
constexpr int RoadCrowd = 20;
constexpr int FormingFrames = 90;
/// The podium's figure turns to face the camera and the camera settles.
constexpr float ShopSettleSeconds = 1.2f;
/// Below this, a crowd does not stand out from its road at a glance: a pale blue crowd on a white road with pale blue
/// bands stood at 13, the blue one on it at 38.
constexpr double LeastContrast = 30;
/// A card's figure is drawn with a navy outline, which even the darkest paint stands apart from.
constexpr double OutlineDistance = 8;
constexpr Color Outline{0x1c / 255.0f, 0x26 / 255.0f, 0x54 / 255.0f};

using Mask = std::vector<bool>;

Mask Eroded(const Mask& mask, Vector2Int size, int steps) {
    Mask shrunk = mask;
    for (int step = 0; step < steps; ++step) {
        const Mask before = shrunk;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const auto at = [&](int u, int v) {
                    return u >= 0 && v >= 0 && u < size.x && v < size.y && before[v * size.x + u];
                };
                shrunk[y * size.x + x] = at(x, y) && at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1);
            }
        }
    }
    return shrunk;
}

/// The mean of the pixels in the mask, in sRGB; null with none.
std::optional<Color> MeanOf(const Bitmap& picture, const Mask& mask) {
    double sum[3]{};
    int count = 0;
    for (int y = 0; y < picture.Size.y; ++y) {
        for (int x = 0; x < picture.Size.x; ++x) {
            if (!mask[y * picture.Size.x + x])
                continue;
            const Color pixel = picture.At(x, y);
            sum[0] += pixel.r;
            sum[1] += pixel.g;
            sum[2] += pixel.b;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return Color{static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                 static_cast<float>(sum[2] / count)};
}

/// The paint of a card's figure: its opaque pixels away from the outline.
Color CardColour(const ISkinReward& skin) {
    const Bitmap card = skin.GetSprite()->Rasterize();
    Mask paint(card.Pixels.size() / 4);
    for (int y = 0; y < card.Size.y; ++y) {
        for (int x = 0; x < card.Size.x; ++x) {
            const Color pixel = card.At(x, y);
            paint[y * card.Size.x + x] = pixel.a > 0.99f && DeltaE(pixel, Outline) > OutlineDistance;
        }
    }
    if (const std::optional<Color> mean = MeanOf(card, Eroded(paint, card.Size, EdgePixels)))
        return *mean;
    throw std::runtime_error(fmt::format("the card of {} shows no paint", skin.Name()));
}

/// What the figures' bodies look like, and what lies behind them, in the same picture.
struct Sighting {
    Color Body;
    Color Behind;
    /// How far the body's colour stands from the palest-contrasting tenth of what lies behind it, as a road's bands
    /// and the crowd's shadow differ.
    double Contrast = 0;
};

std::vector<Ref<SkinnedMeshRenderer>> BodiesOf(const std::vector<Ref<SceneObject>>& figures) {
    std::vector<Ref<SkinnedMeshRenderer>> bodies;
    for (const Ref<SceneObject>& figure : figures) {
        if (const Ref<SceneObject> body = figure->FindDescendant("Body"))
            bodies.push_back(body->GetComponent<SkinnedMeshRenderer>());
    }
    return bodies;
}

std::string Hex(Color colour) {
    return colour.ToHex().substr(0, 7);
}

/// The pixels that the renderers cover, less two at every edge: those that change when they are hidden.
template <class Renderer>
Mask Covered(const std::vector<Ref<Renderer>>& renderers, const Bitmap& shown, const std::function<Bitmap()>& draw,
             Bitmap* hidden = nullptr) {
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(false);
    const Bitmap without = draw();
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(true);
    Mask covered(shown.Pixels.size() / 4);
    for (std::size_t pixel = 0; pixel < covered.size(); ++pixel) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(shown.Pixels[4 * pixel + channel] - without.Pixels[4 * pixel + channel]);
        covered[pixel] = difference > 3;
    }
    if (hidden)
        *hidden = without;
    return Eroded(covered, shown.Size, EdgePixels);
}

/// The colour's distance from that of the tenth of the pixels nearest to it.
double TenthContrast(Color colour, const Bitmap& picture, const Mask& mask) {
    std::vector<double> contrasts;
    for (int y = 0; y < picture.Size.y; ++y) {
        for (int x = 0; x < picture.Size.x; ++x) {
            if (mask[y * picture.Size.x + x])
                contrasts.push_back(DeltaE(colour, picture.At(x, y)));
        }
    }
    if (contrasts.empty())
        throw std::runtime_error("nothing to compare with is in sight");
    const auto tenth = contrasts.begin() + std::ssize(contrasts) / 10;
    std::ranges::nth_element(contrasts, tenth);
    return *tenth;
}

/// Compares a picture with one in which the bodies are hidden: the pixels that change are theirs.
Sighting Look(const std::vector<Ref<SkinnedMeshRenderer>>& bodies, const std::function<Bitmap()>& draw) {
    const Bitmap shown = draw();
    Bitmap hidden;
    const Mask covered = Covered(bodies, shown, draw, &hidden);
    const std::optional<Color> body = MeanOf(shown, covered);
    if (!body)
        throw std::runtime_error("no figure is in sight");
    return {*body, *MeanOf(hidden, covered), TenthContrast(*body, hidden, covered)};
}

/// The road's rails: the edges of every stretch of road.
std::vector<Ref<MeshRenderer>> Rails() {
    std::vector<Ref<MeshRenderer>> rails;
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
        if (renderer->Object().Name() == "Edge")
            rails.push_back(renderer);
    }
    return rails;
}

/// The bodies against what lies beside them: the pixels of those renderers within a crowd's breadth of the bodies.
Sighting LookBeside(const std::vector<Ref<SkinnedMeshRenderer>>& bodies, const std::function<Bitmap()>& draw,
                    const std::vector<Ref<MeshRenderer>>& beside, std::string_view what) {
    const Bitmap shown = draw();
    const Mask covered = Covered(bodies, shown, draw);
    const std::optional<Color> body = MeanOf(shown, covered);
    if (!body)
        throw std::runtime_error("no figure is in sight");
    Vector2Int low = shown.Size;
    Vector2Int high{0, 0};
    for (int y = 0; y < shown.Size.y; ++y) {
        for (int x = 0; x < shown.Size.x; ++x) {
            if (covered[y * shown.Size.x + x])
                std::tie(low, high) = std::pair(glm::min(low, Vector2Int(x, y)), glm::max(high, Vector2Int(x, y)));
        }
    }
    const Vector2Int margin = (high - low) / 2;
    Mask rail = Covered(beside, shown, draw);
    for (int y = 0; y < shown.Size.y; ++y) {
        for (int x = 0; x < shown.Size.x; ++x) {
            const bool isNear =
                x >= low.x - margin.x && x <= high.x + margin.x && y >= low.y - margin.y && y <= high.y + margin.y;
            rail[y * shown.Size.x + x] = rail[y * shown.Size.x + x] && isNear && !covered[y * shown.Size.x + x];
        }
    }
    const std::optional<Color> behind = MeanOf(shown, rail);
    if (!behind)
        throw std::runtime_error(fmt::format("no {} is in sight beside the crowd", what));
    return {*body, *behind, TenthContrast(*body, shown, rail)};
}

/// A pit's lava, laid just above the road under the crowd and a little ahead, as it lies beside a crowd that jumps a
/// pit: the deadly ground and its bubbles are left out, so that the crowd runs on and only the surface shows.
std::vector<Ref<MeshRenderer>> LayHazardUnder(const RunningCharacter& lead) {
    constexpr float Above = 0.4f;
    constexpr float Behind = 2;
    const Vector3 at = lead.Object().Position();
    const Ref<SceneObject> pit = Instantiate(Assets().Load<SceneObject>("Track/Pit"), nullptr);
    pit->SetPosition({0, at.y + Above, at.z - Behind});
    pit->SetName("MeasuredHazard");
    for (const Ref<Collider>& ground : pit->GetComponentsInChildren<Collider>())
        ground->SetEnabled(false);
    for (const Ref<ParticleSystem>& bubbles : pit->GetComponentsInChildren<ParticleSystem>())
        bubbles->Object().SetActive(false);
    std::vector<Ref<MeshRenderer>> surfaces;
    for (const Ref<MeshRenderer>& renderer : pit->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Object().Name() == "Surface")
            surfaces.push_back(renderer);
    }
    return surfaces;
}

std::vector<std::string> FirstLevelOfEachLocation() {
    CommonLocationsSettings& campaign = *LevelsManager::Instance()->CurrentLocationsSettings();
    std::vector<std::string> names;
    for (const auto& locations : {campaign.TutorialLocationInfos(), campaign.LocationInfos()}) {
        for (const CommonLocationInfo& location : locations)
            names.push_back(location.LevelInfos.front().Name);
    }
    return names;
}

/// Starts the level with a crowd of the tutorial's size, under a finger that holds still.
void RunCrowdOn(Session& session, std::string_view levelName) {
    WaitForMenu(session);
    const auto [location, level] = LevelsManager::Instance()->CurrentLocationsSettings()->LevelInfoByName(levelName);
    LevelsManager::Instance()->CreateLevel({.LocationInfo = location, .LevelInfo = level});
    session.Wait(1);
    WaitForMenu(session);
    session.Press(Thumb::Home());
    session.Step();
    LevelMultiplicatorCrowdController& crowd = *LevelMultiplicatorCrowdController::Current();
    crowd.AddCharactersCountFromGate(RoadCrowd - crowd.MemberCount(), 1, /*shouldShowEffect=*/false);
    session.Step(FormingFrames);
    // A gate row's lane line runs back to the crowd on purpose, and the crowd straddles it at the start of a level;
    // a crowd is read against the road's surface, not against the thin line under its middle.
    for (const Ref<SpriteRenderer>& sprite : FindComponents<SpriteRenderer>()) {
        if (sprite->Object().Name() == "Divider")
            sprite->SetEnabled(false);
    }
}

/// The least contrast of many sightings, and how many were faint.
struct Least {
    double Contrast = std::numeric_limits<double>::max();
    std::string Name;
    int Sightings = 0;
    int Faint = 0;

    void Note(double contrast, std::string name) {
        ++Sightings;
        Faint += contrast < LeastContrast;
        if (contrast < Contrast)
            std::tie(Contrast, Name) = std::pair(contrast, std::move(name));
    }
    std::string Detail() const {
        return fmt::format("CIE76, the least, {}; {} of {} below {}", Name, Faint, Sightings, LeastContrast);
    }
};

/// The finger slides to the right, and the crowd runs along the rail.
void SteerToRail(Session& session) {
    constexpr int Frames = 30;
    constexpr float Share = 0.45f;
    const Vector2 home = Thumb::Home();
    for (int frame = 1; frame <= Frames; ++frame) {
        session.Move(home + Vector2(Share * CurrentDevice().Screen().Size.x * frame / Frames, 0));
        session.Step();
    }
    session.Step(FormingFrames);
}

}  // namespace

void Benchmarks::MeasureColours() {
    const auto draw = [this] {
        Draw();
        return _renderer.ReadPixels();
    };
    struct Paint {
        std::string Name;
        CharacterColorType Type;
        std::optional<Color> Card;  ///< None for the colours of enemies, which are not sold.
    };
    std::vector<Paint> paints;
    std::vector<std::string> firstLevels;
    {
        Session session({.WatchesLosses = false});
        WaitForMenu(session);
        session.Tap("ColorShop");
        session.Wait(ShopSettleSeconds);
        const Ref<SceneObject> podium = FindObject("ColorGameStateEntity")->Find("Stage/Middle/Preview");
        double worst = 0;
        std::string worstName;
        for (const Ref<RewardSO>& reward : ColorSkinResourceHandler::Instance().AvailableSkins()) {
            const Ref<ISkinReward> skin = reward.As<ISkinReward>();
            skin->Collect();
            skin->Use();
            session.Wait(ShopSettleSeconds);
            const Paint& paint =
                paints.emplace_back(skin->Name(), LookOf<ColorSkinInfo>(skin)->CharacterColorType, CardColour(*skin));
            const Color body = Look(BodiesOf({podium}), draw).Body;
            Draw();
            Shoot(fmt::format("podium-{}", paint.Name));
            const double difference = DeltaE(*paint.Card, body);
            fmt::print("  {:<10} card {}  on the podium {}  {:5.1f}\n", paint.Name, Hex(*paint.Card), Hex(body),
                       difference);
            if (difference >= worst)
                std::tie(worst, worstName) = std::pair(difference, paint.Name);
        }
        Record("colour_delta_e", worst, fmt::format("CIE76, at worst {}, of {} colours", worstName, paints.size()));
        const CharacterColorSettings& colours = CharacterColorSettings::Current();
        for (const auto& others : {colours.EnemyColors(), colours.BossColors()}) {
            for (const CharacterColorType type : others) {
                if (std::ranges::find(paints, type, &Paint::Type) == paints.end())
                    paints.push_back({EnumName(type), type, std::nullopt});
            }
        }
        firstLevels = FirstLevelOfEachLocation();
    }

    // Each colour's crowd on the road of each location, in its light.
    double worstInRun = 0;
    Least onRoad;
    Least atRail;
    Least overHazard;
    for (const std::string& levelName : firstLevels) {
        Session session({.WatchesLosses = false});
        RunCrowdOn(session, levelName);
        const std::string& locationName =
            LevelsManager::Instance()->CurrentLocationsSettings()->LevelInfoByName(levelName).Location->LocationName;
        // Paints the whole crowd, as it is now, and looks at it in that way.
        const auto paintAndLook = [&](const Paint& paint, const auto& look, std::string_view shot) {
            std::vector<Ref<SceneObject>> members;
            for (const Ref<RunningCharacter>& member :
                 LevelMultiplicatorCrowdController::Current()->CurrentCharacters()) {
                member->SetCharacterColorType(paint.Type);
                members.push_back(&member->Object());
            }
            session.Step();
            const Sighting sighting = look(BodiesOf(members), draw);
            Draw();
            Shoot(fmt::format("{}-{}-{}", shot, levelName, paint.Name));
            return sighting;
        };
        for (const Paint& paint : paints) {
            const Sighting sighting = paintAndLook(paint, Look, "run");
            std::string fromCard;
            if (paint.Card) {
                const double difference = DeltaE(*paint.Card, sighting.Body);
                worstInRun = std::max(worstInRun, difference);
                fromCard = fmt::format("from the card {:4.1f}", difference);
            }
            fmt::print("  {:<14} {:<10} in the run {} on {}  contrast {:5.1f}  {}\n", locationName, paint.Name,
                       Hex(sighting.Body), Hex(sighting.Behind), sighting.Contrast, fromCard);
            onRoad.Note(sighting.Contrast, fmt::format("{} in {}", paint.Name, locationName));
        }

        // On the way, the crowd may run through a gate, and its newcomers are painted too.
        SteerToRail(session);
        for (const Paint& paint : paints) {
            if (!paint.Card)
                continue;
            const auto atTheRail = [](const auto& bodies, const auto& drawn) {
                return LookBeside(bodies, drawn, Rails(), "rail");
            };
            const Sighting sighting = paintAndLook(paint, atTheRail, "rail");
            fmt::print("  {:<14} {:<10} at the rail {} on {}  contrast {:5.1f}\n", locationName, paint.Name,
                       Hex(sighting.Body), Hex(sighting.Behind), sighting.Contrast);
            atRail.Note(sighting.Contrast, fmt::format("{} in {}", paint.Name, locationName));
        }

        // Over a pit, the crowd is seen against its lava.
        const std::vector<Ref<MeshRenderer>> hazard =
            LayHazardUnder(*LevelMultiplicatorCrowdController::Current()->CurrentCharacters().front());
        for (const Paint& paint : paints) {
            if (!paint.Card)
                continue;
            const auto overTheHazard = [&hazard](const auto& bodies, const auto& drawn) {
                return LookBeside(bodies, drawn, hazard, "hazard");
            };
            const Sighting sighting = paintAndLook(paint, overTheHazard, "hazard");
            fmt::print("  {:<14} {:<10} over lava {} on {}  contrast {:5.1f}\n", locationName, paint.Name,
                       Hex(sighting.Body), Hex(sighting.Behind), sighting.Contrast);
            overHazard.Note(sighting.Contrast, fmt::format("{} in {}", paint.Name, locationName));
        }
    }
    Record("run_colour_delta_e", worstInRun, "CIE76, the same colours on the road of every location");
    Record("road_contrast", onRoad.Contrast, onRoad.Detail());
    Record("rail_contrast", atRail.Contrast, atRail.Detail());
    Record("hazard_contrast", overHazard.Contrast, overHazard.Detail());
}

}  // namespace throng
