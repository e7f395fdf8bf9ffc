/*
 * Draws small scenes into an offscreen window and compares single pixels, draw calls and triangles
 * with what the geometry predicts. Most tests share a fixture that boots the engine with a camera
 * and a few tiny assets. A test places objects or overlay shapes, draws, and then asks for the
 * colour at a world or screen point, which is looked up in the pixels read back after that draw.
 * The last test has a fixture of its own, which gives the driver an empty shader cache and counts
 * the files that appear in it.
 */
#include "engine/EngineTypes.h"
#include "engine/base/Files.h"
#include "engine/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayList.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldText.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace throng {

namespace {

constexpr Vector2Int FrameSize{90, 160};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

MATCHER_P(Shows, expected, "shows " + expected.ToHex()) {
    *result_listener << "which is " << arg.ToHex();
    // Alpha is left out. A single channel may be off by just under 0.04, about 10 steps of 255.
    return glm::distance(arg.Rgb(), expected.Rgb()) < 0.04f;
}

void AddRect(OverlayList& list, const Rect& rect, Color color, const Texture* texture = nullptr) {
    const auto corner = [&](Vector2 uv) { return OverlayVertex{{rect.Min + rect.Size() * uv, 0}, uv, color}; };
    list.AddQuad(texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

/// Looks at real pixels. The camera stands at the origin and sees blue.
class DrawingTest : public EngineTest {
protected:
    // The window and the renderer are members, so they exist before this body runs. The files have
    // to be added before anything spawns from them, and the camera can only be spawned once the
    // engine has booted.
    DrawingTest() {
        UseShippedAssets();
        AddFile("Eye.prefab", "components: {Camera: {clear: Color, backgroundColor: '#0000ff'}}");
        AddFile("Box.prefab", "components: {MeshRenderer: {mesh: 'Models/Cube#Cube', material: {shading: Unlit}}}");
        AddFile("Flag.svg", R"(<svg width="4" height="4"><rect width="2" height="2" fill="#ff0000"/></svg>)");
        AddFile("Halves.svg", R"(<svg width="64" height="32"><rect width="32" height="32" fill="#ff0000"/>
            <rect x="32" width="32" height="32" fill="#00ff00"/></svg>)");
        Boot();
        Eye = Spawn<Camera>("Eye");
    }

    void RegisterTypes(TypeRegistry& types) override { RegisterEngineTypes(types); }

    Ref<MeshRenderer> AddBox(Vector3 position, Color color) {
        const auto box = Spawn<MeshRenderer>("Box");
        box->Object().SetPosition(position);
        box->SetColor(color);
        return box;
    }

    template <class F>
    void OnScreenOverlay(F draw) {
        // The handler keeps its own copy of draw, so a temporary lambda may be passed. Lists that
        // belong to a camera are passed over, which leaves the one laid over the whole screen.
        EngineState<RenderWorld>().OnDrawOverlay += Unowned([draw](OverlayList& list) {
            if (!list.GetCamera())
                draw(list);
        });
    }

    // At and OnScreen read the stored Frame, so a change to the scene shows in them only after
    // another draw.
    void Draw() {
        _renderer.Draw(FrameSize);
        Frame = _renderer.ReadPixels();
    }
    void DrawPlainly() {
        _renderer.DrawPlainly();
        Frame = _renderer.ReadPixels();
    }

    // Scales logical units to pixels and flips the row, as logical y grows upwards and the
    // bitmap's rows go down. On a screen of 1080 by 1920 a pixel covers 12 units: (546, 1206)
    // falls in column 45 and in row 160 - 1 - 100 = 59. A point on the right or top edge itself
    // would already lie outside the bitmap.
    Color OnScreen(Vector2 logical) {
        const Vector2Int pixel(logical / TestDevice().Screen().Size * Vector2(FrameSize));
        return Frame.At(pixel.x, FrameSize.y - 1 - pixel.y);
    }
    Color At(Vector3 world) { return OnScreen(Eye->WorldToScreenPoint(world)); }
    const FrameStatistics& Statistics() const { return _renderer.Statistics(); }
    std::vector<std::unique_ptr<SideContext>> SideContexts(int count) { return _window.MakeSideContexts(count); }

    Ref<Camera> Eye;
    Bitmap Frame;

private:
    // Declared before the renderer, so that it is built first and goes last.
    Window _window{{.IsOffscreen = true}};
    FrameRenderer _renderer;
};

TEST_F(DrawingTest, NearHidesFarAndCopiedMaterialsShareADraw) {
    AddBox({0, 0, 5}, Red);
    AddBox({0, 0, 8}, Green)->Object().SetLocalScale(Vector3(4));
    AddBox({0, 0, -5}, Green);
    for (int level = 0; level < QualitySettings::LevelCount; ++level) {
        Quality().SetLevel(level);
        Draw();
        EXPECT_THAT(At({0, 0, 5}), Shows(Red));
        EXPECT_THAT(At({1.5f, 1.5f, 6}), Shows(Green));
        EXPECT_THAT(At({0, 3, 6}), Shows(Blue));
        // The two boxes in view share one draw although their colours differ. Their 2 * 12
        // triangles make 24, and the box behind the camera would make it 36.
        EXPECT_EQ(Statistics().DrawCalls, 1);
        EXPECT_EQ(Statistics().Triangles, 24);
    }
}

TEST_F(DrawingTest, ShadersPreparedAsideChangeNoFrame) {
    Scenes().Load("Samples/Crowd");
    RunFrames();
    FrameRenderer alone(DrawingAim::Speed);
    FrameRenderer helped(DrawingAim::Speed, SideContexts(2));
    // Without side contexts both renderers would work alike and the comparison would prove
    // nothing.
    ASSERT_EQ(SideContexts(2).size(), 2);
    // Long enough for the threads to finish and the frames to go through the cases after them.
    for (int frame = 0; frame < 60; ++frame) {
        alone.Draw(FrameSize);
        helped.Draw(FrameSize);
        // Both have drawn the same moment, since the scene moves on only after the comparison.
        ASSERT_EQ(helped.ReadPixels().Pixels, alone.ReadPixels().Pixels) << "in frame " << frame;
        RunFrames(1);
        if (frame == 0)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

TEST_F(DrawingTest, ARendererMayGoWhileItsThreadsPrepareShaders) {
    Scenes().Load("Samples/Crowd");
    RunFrames();
    // As when the game quits during the splash: the threads stop and end before their contexts go.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FrameRenderer quitting(DrawingAim::Speed, SideContexts(2));
        quitting.Draw(FrameSize);
    }
    EXPECT_EQ(SideContexts(2).size(), 2);
}

TEST_F(DrawingTest, OnlyTheFrontOfAFaceShowsAlsoWhenMirrored) {
    const auto quad = AddBox({0, 0, 5}, Red);
    quad->SetMesh(*std::make_shared<Mesh>(QuadMesh().Levels()));
    // Both mirrored scales turn the handedness around. With -1 in x the corners also run the other
    // way on screen, and the front must still show. With -1 in z the flat quad's corners stay
    // where they are, but its front now faces away, so the background shows.
    for (const auto& [scale, color] : {std::pair{Vector3(1), Red}, {{-1, 1, 1}, Red}, {{1, 1, -1}, Blue}}) {
        quad->Object().SetLocalScale(scale);
        Draw();
        EXPECT_THAT(At({0, 0, 5}), Shows(color));
    }
}

TEST_F(DrawingTest, BlendedThingsAreLaidFromFarToNear) {
    AddBox({0, 0, 4}, Red.WithAlpha(0.5f))->OwnMaterial().Style.Blend = Blending::Transparent;
    AddBox({0, 0, 6}, Green)->OwnMaterial().Style.Blend = Blending::Additive;
    Draw();
    // From far to near, green added to blue gives (0, 1, 1), and half red over that gives (0.5,
    // 0.5, 0.5). In the order of creation it would be (0.5, 1, 0.5).
    EXPECT_THAT(At({0, 0, 4}), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, FogFadesWithDepth) {
    AddBox({0, 0, 10.5f}, Red);
    // The box's front face is at depth 10. Linear fog gives (10 - 5) / (25 - 5) = 0.25, the
    // exponential one 1 - exp(-0.05 * 10), and the squared one has 0.5 * 0.5 = 0.25 in the
    // exponent.
    const std::vector<std::pair<FogSettings, float>> cases{
        {{.IsOn = false, .Start = 0, .End = 1}, 0},
        {{.IsOn = true, .Start = 5, .End = 25}, 0.25f},
        {{.IsOn = true, .Mode = FogMode::Exponential, .Density = 0.05f}, 1 - std::exp(-0.5f)},
        {{.IsOn = true, .Mode = FogMode::ExponentialSquared, .Density = 0.05f}, 1 - std::exp(-0.25f)}};
    for (const auto& [fog, share] : cases) {
        CurrentEnvironment().Fog = fog;
        Draw();
        EXPECT_THAT(At({0, 0, 10}), Shows(Lerp(Red, fog.Tint, share)));
    }
}

TEST_F(DrawingTest, FogLeftOutOfWhatEndsBeforeItStartsStillReachesWhatGoesBeyond) {
    // Of one state: a box that ends before the fog's start, and a floor from 3 m to 13 m, whose middle is nearer than
    // the fog's start and its far end beyond.
    const auto box = AddBox({0.8f, 0, 4}, Red);
    const auto floor = AddBox({-0.5f, -1.5f, 8}, Red);
    floor->Object().SetLocalScale({1, 1, 10});
    for (const Ref<MeshRenderer>& next : {box, floor})
        next->OwnMaterial().Style.IsDoubleSided = true;
    // Without fog first, which builds the shader that leaves it out.
    Draw();
    EXPECT_EQ(Statistics().DrawCalls, 1);
    const FogSettings fog{.IsOn = true, .Start = 9, .End = 29};
    CurrentEnvironment().Fog = fog;
    Draw();
    EXPECT_EQ(Statistics().DrawCalls, 2) << "the box apart from the floor";
    EXPECT_THAT(At({0.8f, 0, 3.5f}), Shows(Red));
    // The floor's top is at y = -1, and depth 12.5 is 3.5 into a fog that is 20 deep.
    EXPECT_THAT(At({-0.5f, -1, 12.5f}), Shows(Lerp(Red, fog.Tint, 3.5f / 20)));
}

TEST_F(DrawingTest, APlainFrameKeepsTheDrawsAndDropsTheLightAndTheFog) {
    DrawPlainly();
    EXPECT_EQ(Statistics().DrawCalls, 0) << "with no frame before it";
    AddBox({0, 0, 10.5f}, Red)->OwnMaterial().Style.Lighting = Shading::Toy;
    AddBox({1.5f, 0, 5}, Green.WithAlpha(0.5f))->OwnMaterial().Style.Blend = Blending::Transparent;
    Spawn("Models/Figure")->SetPosition({-1.5f, -1, 6});
    OnScreenOverlay([](OverlayList& list) { AddRect(list, {{0, 0}, {20, 20}}, Green); });
    CurrentEnvironment().Fog = {.IsOn = true, .Start = 5, .End = 25};
    Draw();
    // A copy, because Statistics returns a reference to the renderer's own numbers and the plain
    // frame comes next.
    const FrameStatistics frame = Statistics();
    // Light and fog must have changed the red here, or finding it pure in the plain frame would
    // say nothing.
    ASSERT_THAT(At({0, 0, 10}), testing::Not(Shows(Red)));

    DrawPlainly();
    EXPECT_EQ(Statistics().DrawCalls, frame.DrawCalls);
    EXPECT_EQ(Statistics().Triangles, frame.Triangles);
    EXPECT_THAT(At({0, 0, 10}), Shows(Red));
    EXPECT_THAT(At({0, 3, 6}), Shows(Blue));
    EXPECT_THAT(OnScreen({10, 10}), Shows(Green));
}

TEST_F(DrawingTest, AFigureFollowsItsBones) {
    const Ref<SceneObject> figure = Spawn("Models/Figure");
    figure->SetPosition({0, -1, 4});
    const Ref<SceneObject> head = figure->FindDescendant("Head");
    const Vector3 crown(0, 0.4f, 0);
    // A fixed point in the world, taken before the spine bends, so it marks where the head used to
    // be.
    const Vector3 upright = head->TransformPoint(crown);
    Draw();
    EXPECT_THAT(At(upright), testing::Not(Shows(Blue)));

    figure->FindDescendant("Spine")->SetLocalEulerAngles({0, 0, 80});
    Draw();
    EXPECT_THAT(At(upright), Shows(Blue));
    EXPECT_THAT(At(head->TransformPoint(crown)), testing::Not(Shows(Blue)));
}

TEST_F(DrawingTest, MasksAndScissorsHide) {
    OnScreenOverlay([](OverlayList& list) {
        const Rect screen{{0, 0}, {1080, 1920}};
        // The flag is filled only in its upper left quarter, so the mask rises from 0 to 1 where x
        // is below 540 and y above 960. Red is then kept to that quarter. Green is kept out of it
        // and also below y = 500, which leaves blue at (200, 700), outside the mask but above the
        // scissor.
        list.SetClip({.Mask = MaskUse::Raise, .MaskLevel = 0});
        AddRect(list, screen, Color::White(), Assets().Load<Sprite>("Flag").Get());
        list.SetClip({.Mask = MaskUse::Inside, .MaskLevel = 1});
        AddRect(list, screen, Red);
        list.SetClip({.Scissor = Rect{{0, 0}, {1080, 500}}, .Mask = MaskUse::Outside, .MaskLevel = 1});
        AddRect(list, screen, Green);
    });
    Draw();
    EXPECT_THAT(OnScreen({200, 1500}), Shows(Red));
    EXPECT_THAT(OnScreen({900, 1500}), Shows(Blue));
    EXPECT_THAT(OnScreen({200, 700}), Shows(Blue));
    EXPECT_THAT(OnScreen({200, 300}), Shows(Green));
}

TEST_F(DrawingTest, APictureFarSmallerThanItIsShowsItsMean) {
    // The larger copy, of 60 by 30 pixels, has it rasterised at its own size. The smaller one covers a pixel.
    OnScreenOverlay([](OverlayList& list) {
        AddRect(list, {{0, 0}, {720, 360}}, Color::White(), Assets().Load<Sprite>("Halves").Get());
        // This rectangle is 12 by 12 units and starts at a multiple of 12, so it fills exactly the
        // pixel in column 45. Half red and half green average to (0.5, 0.5, 0).
        AddRect(list, {{540, 1200}, {552, 1212}}, Color::White(), Assets().Load<Sprite>("Halves").Get());
    });
    Draw();
    EXPECT_THAT(OnScreen({180, 180}), Shows(Red));
    EXPECT_THAT(OnScreen({540, 180}), Shows(Green));
    EXPECT_THAT(OnScreen({546, 1206}), Shows(Color{0.5f, 0.5f, 0}));
}

TEST_F(DrawingTest, AModelInAnOverlayLiesBetweenItsShapesWithNoCameraAtAll) {
    Eye->SetEnabled(false);
    // Placed in the overlay's units: with a scale of 400 the box spans x from 340 to 740. At x =
    // 450 it covers the blue shape laid before it, and at x = 630 the red shape laid after it
    // covers the box. Above y = 1500 nothing is drawn, and without a camera that stays black.
    const auto box = AddBox({540, 960, 300}, Green);
    box->Object().SetLocalScale(Vector3(400));
    OnScreenOverlay([box](OverlayList& list) {
        AddRect(list, {{0, 0}, {1080, 1500}}, Blue);
        list.AddRenderer(*box);
        AddRect(list, {{540, 0}, {1080, 1500}}, Red);
    });
    Draw();
    EXPECT_THAT(OnScreen({100, 1800}), Shows(Color::Black()));
    EXPECT_THAT(OnScreen({100, 960}), Shows(Blue));
    EXPECT_THAT(OnScreen({450, 960}), Shows(Green));
    EXPECT_THAT(OnScreen({630, 960}), Shows(Red));
}

TEST_F(DrawingTest, TextHasItsOutlineAroundItsFill) {
    const auto text = CreateObject("Text")->AddComponent<WorldText>();
    text->Object().SetPosition({0, 0, 2});
    text->SetText("I");
    text->Paint() = {.Fill = Red, .Outline = Green, .OutlineWidth = 0.12f};
    Draw();
    EXPECT_THAT(At({0, 0, 2}), Shows(Red));
    EXPECT_THAT(At({0.15f, 0, 2}), Shows(Green));
    EXPECT_THAT(At({0.27f, 0, 2}), Shows(Blue));
}

TEST_F(DrawingTest, TheSampleCrowdKeepsToItsBudgets) {
    Scenes().Load("Samples/Crowd");
    RunFrames();
    Draw();
    EXPECT_LT(Statistics().DrawCalls, 30);
    // The lower bound keeps an almost empty scene from passing, and the upper one allows 1% over
    // the budget of the current quality.
    EXPECT_THAT(Statistics().Triangles,
                testing::AllOf(testing::Gt(60'000), testing::Lt(Quality().Current().TriangleBudget * 1.01)));
}

/// As on the first start after installing: the driver's cache of built shaders is a folder of its own, empty at first.
class FirstStartDrawing : public EngineTest {
protected:
    FirstStartDrawing() { Boot(); }

    void RegisterTypes(TypeRegistry& types) override { RegisterEngineTypes(types); }

    /// The driver writes its cache on a thread of its own, a while after building, so this waits until no file has
    /// come for a while.
    std::size_t SettledCacheFiles() const {
        // Returns once two counts taken two seconds apart agree, so a longer pause between two
        // files would end the wait too early.
        std::size_t count = CacheFiles();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const std::size_t now = CacheFiles();
            if (now == count)
                return count;
            count = now;
        }
    }

    std::vector<std::unique_ptr<SideContext>> SideContexts(int count) { return _window.MakeSideContexts(count); }

private:
    std::size_t CacheFiles() const {
        std::size_t count = 0;
        // The file named index is left out, so that the count follows the cached entries alone.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_cache.Path()))
            count += entry.is_regular_file() && entry.path().filename() != "index";
        return count;
    }

    struct CacheFolder {
        explicit CacheFolder(const std::filesystem::path& folder) {
            setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), /*overwrite=*/1);
        }
        ~CacheFolder() { unsetenv("MESA_SHADER_CACHE_DIR"); }
    };

    // The order of these members matters. The folder must exist before the variable names it, and
    // the variable must be set before the window starts the driver. They go in reverse, so the
    // window is gone before the variable is unset and the folder removed.
    TemporaryFolder _cache;
    CacheFolder _cacheFolder{_cache.Path()};
    Window _window{{.IsOffscreen = true}};
};

TEST_F(FirstStartDrawing, TheFramesFindEveryShaderCaseThatTheThreadsBuilt) {
    FrameRenderer renderer(DrawingAim::Speed, SideContexts(2));
    // The threads go through every case before the frames begin, and whatever the frames then build anew is a case
    // that the threads built for another state than the frames draw it in.
    const std::size_t built = SettledCacheFiles();
    // With no cache at all, the comparison at the end would be 0 with 0 and pass.
    ASSERT_GT(built, 0U) << "the driver keeps no cache in the folder that it was given";
    // Draws at least one frame, then goes on while shaders are still being prepared. The limit of
    // 600 turns a preparation that never ends into a failure.
    for (int frame = 0; frame == 0 || EngineState<RenderWorld>().IsPreparingShaders(); ++frame) {
        ASSERT_LT(frame, 600);
        renderer.Draw(FrameSize);
        RunFrames(1);
    }
    EXPECT_EQ(SettledCacheFiles(), built);
}

}  // namespace

}  // namespace throng
