/*
 * Exercises what a game sees of rendering: material colours, visibility, camera projection,
 * imported models and drawings, and culling bands. Tests register small asset files before Boot
 * and load or spawn them by path without extension. Failed imports show up as a null asset plus an
 * error line, which the tests take from the engine's error list and match.
 */
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        UseShippedAssets();
        AddFile("Red.asset", "{type: Material, color: '#ff0000'}");
        AddFile("Box.prefab", "components: {MeshRenderer: {mesh: 'Models/Cube#Cube', material: Red}}");
    }

    void RegisterTypes(TypeRegistry& types) override { RegisterRenderTypes(types); }
};

TEST_F(RendererTest, WritingAColourChangesNoOtherRenderer) {
    Boot();
    const Color red{1, 0, 0};
    const Color green{0, 1, 0};
    const auto painted = Spawn<MeshRenderer>("Box");
    const auto other = Spawn<MeshRenderer>("Box");
    painted->SetColor(green);
    EXPECT_EQ(other->GetColor(), red);

    const auto clone = Instantiate(painted);
    // Sharing hands over the green of this moment. Painting the source black and destroying it
    // afterwards must reach neither the sharer nor the clone, and the loaded asset stays red.
    other->SetSharedMaterials(painted->SharedMaterials());
    painted->SetColor(Color::Black());
    Destroy(painted->Object());
    RunFrames();
    EXPECT_EQ(clone->GetColor(), green);
    EXPECT_EQ(other->GetColor(), green);
    EXPECT_EQ(Assets().Load<Material>("Red")->GetColor(), red);
}

TEST_F(RendererTest, IsVisibleOnlyToAnEnabledCameraThatFacesItsLayer) {
    Boot();
    const auto box = Spawn<MeshRenderer>("Box");
    box->Object().SetPosition({0, 0, 10});
    EXPECT_FALSE(box->IsVisible());

    // A new camera stands at the origin and looks along +z, straight at the box. The changes below
    // must show without running a frame.
    const auto camera = CreateObject("Camera")->AddComponent<Camera>();
    EXPECT_TRUE(box->IsVisible());
    camera->Object().SetEulerAngles({0, 60, 0});
    EXPECT_FALSE(box->IsVisible());
    camera->Object().SetEulerAngles({});
    // The box is in layer 0, the one layer that this mask leaves out.
    camera->SetCullingMask(~LayerMask::Only(0));
    EXPECT_FALSE(box->IsVisible());

    EXPECT_EQ(Camera::Main(), camera);
    camera->Object().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RendererTest, ScreenPointsAndRaysAgreeWithTheProjection) {
    Boot();
    const auto camera = CreateObject("Camera")->AddComponent<Camera>();
    camera->Object().SetPositionAndRotation({1, 6, -8}, FromEuler({30, 10, 0}));
    const Vector3 point(3, 1, 2);
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Vector4 clip = camera->View().WorldToClip * Vector4(point, 1);
        // Dividing by w gives -1 to 1, and adding 1 and halving gives 0 to 1, which the screen
        // size turns into pixels. The tolerance is a tenth of a pixel.
        EXPECT_LT(glm::distance(Vector2(screen), (Vector2(clip) / clip.w + 1.0f) / 2.0f * TestDevice().Screen().Size),
                  0.1f);
        // The z of a screen point carries its depth, without which the way back would be
        // ambiguous.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, point)), point), 0.001f);
    }
}

TEST_F(RendererTest, AModelComesInEngineSpaceWithItsLevelsAndBones) {
    Boot();
    const Ref<SceneObject> figure = Spawn("Models/Figure");
    const auto body = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_LT(figure->FindDescendant("LeftHand")->Position().x, 0);
    ASSERT_GT(body->GetMesh()->Levels().size(), 1U);

    const MeshData& finest = body->GetMesh()->Levels().front();
    float outwardness = 0;
    for (std::size_t i = 0; i < finest.SubMeshes[0].size(); i += 3) {
        const auto corner = [&](std::size_t k) { return finest.Vertices[finest.SubMeshes[0][i + k]]; };
        // The cross product gives the side that a triangle's winding faces, and the dot product is
        // positive where the stored normal agrees. Corners (0,0,0), (1,0,0), (0,1,0) with normal
        // (0,0,1) add 1. An import that mirrored positions without reversing the winding would
        // make the sum negative.
        outwardness +=
            glm::dot(glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position),
                     corner(0).Normal);
    }
    EXPECT_GT(outwardness, 0);

    // At rest every bone leaves the mesh where the figure stands, also a bone that the list lacks.
    figure->SetPosition({5, 0, 0});
    // The full count is read before the loop starts, so shortening the list inside does not affect
    // it.
    for (const std::size_t boneCount : {body->Bones().size(), std::size_t{2}, std::size_t{0}}) {
        body->SetBones({body->Bones().begin(), body->Bones().begin() + static_cast<std::ptrdiff_t>(boneCount)});
        std::vector<Matrix4> skin;
        body->ComputeSkin(skin);
        ASSERT_EQ(skin.size(), body->GetMesh()->Skin().BoneNames.size());
        // With the figure moved by (5, 0, 0), the point (1, 2, 3) has to land on (6, 2, 3) for
        // every bone.
        for (const Matrix4& bone : skin)
            EXPECT_LT(glm::distance(Vector3(bone * Vector4(1, 2, 3, 1)), Vector3(6, 2, 3)), 0.001f);
    }
}

TEST_F(RendererTest, AnSvgGivesItsSizeAndBorderAndIsRasterisedAtAnyScale) {
    AddFile("Button.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40" height="20"
                                  data-border="1 2 3 4"><rect width="40" height="10" fill="#00ff00"/></svg>)");
    Boot();
    const auto sprite = Assets().Load<Sprite>("Button");
    EXPECT_EQ(sprite->Size(), Vector2(40, 20));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{1, 2, 3, 4}));
    const Bitmap bitmap = sprite->Rasterize(4);
    EXPECT_EQ(bitmap.Size, Vector2Int(160, 80));
    // At scale 4 the rectangle of height 10 covers rows 0 to 39, so row 39 is the last green one
    // and row 40 is transparent.
    EXPECT_EQ(bitmap.At(80, 39), (Color{0, 1, 0}));
    EXPECT_EQ(bitmap.At(80, 40).a, 0);
}

TEST_F(RendererTest, APictureRasterisedAheadIsTakenOnceAtItsScaleOnly) {
    AddFile("Band.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
                               <rect width="40" height="10" fill="#00ff00"/></svg>)");
    Boot();
    const auto sprite = Assets().Load<Sprite>("Band");
    // Up in half octaves: 2.5 to 2 to the power of 1.5.
    const float scale = sprite->RasterScaleFor(2.5f);
    EXPECT_NEAR(scale, std::exp2(1.5f), 1e-4f);
    const Bitmap direct = sprite->Rasterize(scale);

    sprite->RasterizeAhead(2.5f);
    // Another scale must neither receive the prepared picture nor use it up.
    EXPECT_EQ(sprite->Rasterize(1).Size, Vector2Int(40, 20));
    const Bitmap ahead = sprite->Rasterize(scale);
    EXPECT_EQ(ahead.Size, direct.Size);
    EXPECT_EQ(ahead.Pixels, direct.Pixels);
    EXPECT_EQ(sprite->Rasterize(scale).Pixels, direct.Pixels) << "rasterised anew once the ahead one is taken";
}

TEST_F(RendererTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::vector<std::string> files{"BadModel.glb", "BadPicture.png", "BadDrawing.svg", "BadFont.ttf"};
    for (const std::string& file : files)
        AddFile(file, R"(<svg width="4" height="4"><rect)");
    Boot();
    for (const std::string& file : files) {
        EXPECT_FALSE(Assets().Load<Asset>(std::filesystem::path(file).stem().string()));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
    }
}

/// A model file of one JSON chunk and no buffers.
std::string Glb(std::string json) {
    // Chunks must be a multiple of 4 bytes long, and JSON is padded with spaces: 61 bytes become
    // 64.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) {
        std::string bytes(4, '\0');
        // Lowest byte first, as the format demands: 2 becomes the bytes 2, 0, 0, 0.
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // The total length counts 12 bytes of file header and 8 of chunk header before the JSON, hence
    // 20.
    return "glTF" + word(2) + word(20 + json.size()) + word(json.size()) + "JSON" + json;
}

TEST_F(RendererTest, AModelWhosePoseOverflowsAFloatIsAnErrorThatNamesIt) {
    // 3e38 still fits a float but its square does not, while 1e300 does not fit at all.
    const std::map<std::string, std::string_view> poses{{"Turned", R"("rotation": [0, 0, 3e38, 1])"},
                                                        {"Stretched", R"("scale": [1e300, 1, 1])"}};
    for (const auto& [name, pose] : poses) {
        AddFile(name + ".glb", Glb(fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
                                                  "nodes": [{{"name": "Arm", {}}}]}})",
                                               pose)));
    }
    Boot();
    for (const auto& [name, pose] : poses) {
        EXPECT_FALSE(Assets().Load<Asset>(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".glb"), HasSubstr("'Arm'")))) << pose;
    }
}

TEST_F(RendererTest, ADrawingThatWouldOverflowTheRasteriserIsRefused) {
    AddFile("Wide.svg", R"(<svg width="90000" height="4"/>)");
    AddFile("Steep.svg", R"(<svg width="4" height="4"><linearGradient x1="3e38"/></svg>)");
    // The digits in the id and the colour "#1e9000" resemble huge numbers but are none, so this
    // drawing must load. The two errors expected below leave no room for one from it.
    AddFile("Sound.svg", R"(<svg width="4" height="4"><path id="path1234567" fill="#1e9000" d="M.1234567 0"/></svg>)");
    Boot();
    EXPECT_FALSE(Assets().Load<Asset>("Wide"));
    EXPECT_FALSE(Assets().Load<Asset>("Steep"));
    EXPECT_TRUE(Assets().Load<Asset>("Sound"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("8192"), HasSubstr("3e38")));
}

TEST_F(RendererTest, ACullingGroupReportsOnlyChangesOfBand) {
    Boot();
    std::vector<int> bands;
    CullingGroup group;
    group.OnChanged += Unowned([&](const CullingChange& change) { bands.push_back(change.Band); });
    group.SetDistances({20, 50});
    group.SetSpheres({{.Radius = 2}});
    // The limits 20 and 50 make bands 0, 1 and 2. The first placement reports 0, the moves to 21
    // and 30 together report 1 once, 60 reports 2, and the return reports 0.
    for (const float distance : {10.0f, 21.0f, 30.0f, 60.0f, 0.0f}) {
        group.MoveSphere(0, {0, 0, distance});
        RunFrames();
    }
    EXPECT_THAT(bands, ElementsAre(0, 1, 2, 0));
}

}  // namespace

}  // namespace throng
