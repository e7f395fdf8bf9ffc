#pragma once

#include "game/characters/HealthComponent.h"
#include "game/characters/ragdoll/LocalCharacterSlicer.h"
#include "support/GameTest.h"

namespace throng {

/// A level of one piece, at z = 20 on a short road.
class TrackTest : public GameTest {
protected:
    static constexpr float PieceZ = 20;

    /// `keys` are further keys of the piece's line. A piece that takes the place of road gets a gap in it.
    void BootPiece(std::string_view piece, std::string_view keys = "", std::string_view others = "") {
        const bool isRoad = piece.ends_with("Pit") || piece == "MovingPlatform";
        AddFile("Levels/Test.prefab", fmt::format("extends: Levels/PlainLevel\n"
                                                  "set: {{Finish: {{position: [0, 0, 80]}}}}\n"
                                                  "children:\n"
                                                  "- {{template: Track/Road20}}\n"
                                                  "- {{template: Track/Road, position: [0, 0, 20], active: {}}}\n"
                                                  "- {{template: Track/Road50, position: [0, 0, 30]}}\n"
                                                  "- {{template: Track/{}, name: Piece, position: [0, 0, 20], {}}}\n{}",
                                                  !isRoad, piece, keys, others));
        BootLevel("Levels/Test");
    }

    static SceneObject& Piece() { return *Level().Object().Find("Piece"); }

    /// Sets off with that many members, and gives them.
    CrowdBase::Members SetOff(int count) {
        StartRunning();
        GrowCrowdTo(count);
        return Crowd().CurrentCharacters();
    }

    /// Until the crowd's centre is there or nobody is left.
    void RunPast(float z) {
        ASSERT_TRUE(RunUntil([z] { return CrowdCenter().z >= z || Level().CrowdController()->MemberCount() == 0; }))
            << "stopped at z = " << CrowdCenter().z;
    }
};

}  // namespace throng
