#pragma once

#include "playtest/player/route/CrowdShape.h"
#include "playtest/player/route/Forecast.h"

#include <bitset>
#include <span>

namespace throng {

/// An imagined crowd, some way along a route.
struct Prospect {
    static constexpr int MostPieces = 512;

    Places Members;
    Places Riders;  ///< On a jump or a slide, and safe up to RideEndZ.
    float RideEndZ = 0;
    int BoostEndTick = 0;
    std::bitset<MostPieces> Spent;
    float Prizes = 0;  ///< In points: one is worth a hundredth of the crowd.
    float Risk = 0;    ///< Points for passing close to danger.

    int Count() const { return static_cast<int>(Members.count()); }
};

/// Plays the rules of the track on an imagined crowd.
class Rehearsal {
public:
    /// One tick of the steered point's way.
    struct Stride {
        Patch Swept;
        int Tick = 0;
    };

    /// A doubt is settled against the player, so in the crowd's favour for one who seeks its ruin.
    Rehearsal(const CrowdShape& shape, std::vector<Piece> pieces, float halfWidth, bool seeksRuin);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// The crowd as it is now.
    Prospect Start(Vector3 position, bool isBoosted) const;
    /// The pieces that a crowd might meet while its steered point is in that patch.
    std::vector<int> PiecesNear(const Patch& patch) const;
    void Advance(Prospect& prospect, const Stride& stride, std::span<const int> nearPieces) const;

private:
    /// Members whose places lie beside the road run along its edge, so a patch that takes in the edge holds them too.
    Patch OverTheEdges(Patch patch) const;
    /// The places that touch the piece, grown by the margin, at some time in the stride.
    Places Touching(const Piece& piece, const Stride& stride, float margin) const;
    Places OverPit(const Piece& pit, const Stride& stride, std::span<const int> nearPieces, float margin) const;
    Places SurelyOn(const Patch& patch, const Stride& stride, float margin) const;
    void Endanger(Prospect& prospect, const Piece& piece, const Stride& stride, std::span<const int> nearPieces) const;
    void Board(Prospect& prospect, const Piece& carrier, const Stride& stride) const;
    void PassGate(Prospect& prospect, int index, const Stride& stride) const;
    void Meet(Prospect& prospect, int index, const Stride& stride) const;
    void Spend(Prospect& prospect, int index) const;

    const CrowdShape& _shape;
    std::vector<Piece> _pieces;
    float _halfWidth;
    bool _seeksRuin;
};

}  // namespace throng
