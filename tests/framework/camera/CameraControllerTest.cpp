/*
 * Checks a camera that follows a target from named presets, each with an offset, an angle and
 * speeds. The fixture writes a level with a runner at z = 10 and a camera with two presets, then
 * spawns it. Tests move the target, switch presets or shake the camera, let time run, and compare
 * the pose with target position plus offset.
 */
#include "framework/camera/CameraController.h"

#include "support/FrameworkTest.h"

namespace throng {

namespace {

class FollowCamera : public FrameworkTest {
protected:
    FollowCamera() {
        AddFile("Level.prefab", R"(
            children:
              - {name: Runner, position: [0, 0, 10]}
              - name: Rig
                components:
                  Camera:
                  CameraController:
                    currentCamera: .
                    defaultTarget: ../Runner
                    defaultCameraType: Behind
                    cameraInfos:
                      - {type: Behind, positionOffset: [0, 5, -8], angle: [30, 0, 0], followSpeed: 20, lookSpeed: 20}
                      - {type: Side, positionOffset: [6, 1, 0], angle: [0, 270, 0], followSpeed: 20, lookSpeed: 20, switchDuration: 0.5}
            )");
        Boot();
        _camera = Spawn("Level")->GetComponentInChildren<CameraController>();
    }

    // Compares rotations rather than angles, since one rotation can be written with different
    // angles, such as 270 and -90.
    void ExpectPose(Vector3 position, Vector3 angles) const {
        EXPECT_LT(glm::distance(_camera->Position(), position), 0.01f);
        EXPECT_LT(Angle(_camera->Rotation(), FromEuler(angles)), 0.2f);
    }

    Ref<CameraController> _camera;
};

TEST_F(FollowCamera, StartsAtItsPresetAndFollows) {
    // The runner at z = 10 plus the offset (0, 5, -8) gives (0, 5, 2). It holds before the first
    // frame, so the camera does not glide in from elsewhere.
    ExpectPose({0, 5, 2}, {30, 0, 0});
    RunFrames();
    ExpectPose({0, 5, 2}, {30, 0, 0});

    _camera->CurrentTarget()->SetPosition({1, 0, 20});
    RunSeconds(1);
    ExpectPose({1, 5, 12}, {30, 0, 0});
}

TEST_F(FollowCamera, OnlyTheLastBlendCallsBackAndAnUnknownKeyDoesNothing) {
    std::vector<std::string> calls;
    // All three calls come before any frame. Side replaces the blend to Behind together with its
    // callback, and the unknown key leaves the blend to Side running.
    for (const char* key : {"Behind", "Side", "Nowhere"})
        _camera->SetNewCameraInfo(key, Unowned([&calls, key] { calls.emplace_back(key); }));
    RunSeconds(1.5f);

    EXPECT_THAT(calls, testing::ElementsAre("Side"));
    ExpectPose({6, 1, 10}, {0, 270, 0});
}

TEST_F(FollowCamera, AShakeEndsOnceAndTheCameraSettles) {
    int ends = 0;
    _camera->Shake(Unowned([&] { ++ends; }));
    RunSeconds(1);
    // The shake is already over, so breaking it must not report the end a second time.
    _camera->BreakShake();

    EXPECT_EQ(ends, 1);
    ExpectPose({0, 5, 2}, {30, 0, 0});
}

}  // namespace

}  // namespace throng
