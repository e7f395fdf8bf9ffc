/*
 * Plays a small game for each piece of track but the finish line, and prints how many members it
 * took. `RunIntoEveryPiece` collects the names of the prefabs, `GameOf` writes a game of one level
 * into a temporary overlay, and `RunInto` plays it and compares the losses with the red numbers. A
 * failure travels as an exception and is logged for its piece, so the remaining ones still run.
 */
#include "playtest/EveryPiece.h"

#include "app/Application.h"
#include "engine/base/Log.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelBase.h"
#include "game/screens/GameScreen.h"
#include "playtest/player/Thumb.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

namespace throng {

namespace {

namespace fs = std::filesystem;

constexpr int Members = 20;
// Also sets where a run ends: at z = 34, for a trap's own level too.
constexpr float PieceZ = 20;
/// Past the longest piece.
constexpr float RunPastZ = PieceZ + 14;
constexpr float LongestWaitSeconds = 60;
/// Each level has its own, and holds no second one.
constexpr std::string_view FinishLine = "FinishLine";

/// Pits, and the deck that crosses one, take the place of road (docs/content.md).
bool IsRoadItself(std::string_view piece) {
    return piece.ends_with("Pit") || piece == "MovingPlatform";
}

/// Of the shipped assets and those laid over them.
std::set<std::string> PieceNames(const std::vector<fs::path>& roots, std::string_view folder) {
    // A set, so that a piece found under several roots is run once.
    std::set<std::string> names;
    for (const fs::path& root : roots) {
        std::error_code absent;
        // With the error code, a root that lacks the folder gives an empty range instead of
        // throwing.
        for (const fs::directory_entry& file : fs::directory_iterator(root / folder, absent)) {
            if (file.path().extension() == ".prefab")
                names.insert(file.path().stem().string());
        }
    }
    return names;
}

/// A game whose one level holds the piece.
SessionOptions GameOf(const SessionOptions& options, const fs::path& overlay, std::string_view piece, bool isTrap) {
    // A trap's level exists already, so only the list of levels below has to be written for it.
    std::string level = fmt::format("Samples/Traps/{}", piece);
    if (!isTrap) {
        level = "Levels/Piece";
        // Any other piece gets a road at its own place, unless it stands in for the road.
        const std::string road =
            IsRoadItself(piece) ? "" : fmt::format("- {{template: Track/Road, position: [0, 0, {}]}}\n", PieceZ);
        WriteFile(overlay / "Levels/Piece.prefab",
                  fmt::format("extends: Samples/Traps/Base\nchildren:\n{}"
                              "- {{template: Track/{}, name: Piece, position: [0, 0, {}]}}\n",
                              road, piece, PieceZ));
    }
    WriteFile(overlay / "Configs/Locations.asset",
              fmt::format("type: CommonLocationsSettings\n"
                          "locationInfos: [{{levelInfos: [{{name: {}, levelPrefabAsset: {}}}]}}]\n",
                          piece, level));
    SessionOptions game = options;
    game.Launch.Scene = "Scenes/Main";
    game.Launch.SaveFolder.clear();
    // Added to the caller's extra assets, which must stay in the list, since the piece may come
    // from them.
    game.ExtraAssets.push_back(overlay);
    return game;
}

/// Returns what was lost.
int RunInto(const SessionOptions& options, std::string_view piece, bool isTrap) {
    // Declared before the session, so it is destroyed after it and the files outlast the game.
    const TemporaryFolder overlay;
    Session session(GameOf(options, overlay.Path(), piece, isTrap));
    if (!session.WaitUntil(&GameScreen::IsMenuReady, LongestWaitSeconds))
        throw std::runtime_error("the menu did not open");
    session.Press(Thumb::Home());
    const Ref<LevelMultiplicatorCrowdController> crowd = LevelMultiplicatorCrowdController::Current();
    // Asks for the difference to 20: a crowd that starts with 5 gets 15 more.
    crowd->AddCharactersCountFromGate(Members - crowd->MemberCount(), 1, false);
    // A crowd that is gone counts as through, so a piece that takes all 20 is not reported as one
    // that stopped the crowd.
    const auto isThrough = [&] { return crowd->MemberCount() == 0 || crowd->ControlPoint()->Position().z >= RunPastZ; };
    if (!session.WaitUntil(isThrough, LongestWaitSeconds))
        throw std::runtime_error(fmt::format("the crowd stopped at z = {:.1f}", crowd->ControlPoint()->Position().z));
    // What was lost last is told within the watch's bound.
    session.Wait(LossWatch::BoundSeconds);
    const LossWatch& losses = session.Losses();
    // Only a trap has to take somebody; another piece may well take none.
    if (isTrap && losses.Lost() == 0)
        throw std::runtime_error("it took nobody: its level no longer sets it in the crowd's way");
    // `LossWatch::Look` throws when too little is told in time. This comparison also finds numbers
    // that tell too much, such as 4 for a loss of 3.
    if (losses.Told() != losses.Lost())
        throw std::runtime_error(fmt::format("it took {} members, but the red numbers told {} ({})", losses.Lost(),
                                             losses.Told(), fmt::join(losses.Numbers(), ", ")));
    session.Quit();
    return losses.Lost();
}

}  // namespace

void RunIntoEveryPiece(const SessionOptions& options) {
    std::vector<fs::path> roots = ShippedAssetRoots();
    roots.insert(roots.end(), options.ExtraAssets.begin(), options.ExtraAssets.end());
    std::set<std::string> traps = PieceNames(roots, "Samples/Traps");
    // The level that others extend, as the one written in `GameOf` does, and not a trap's own.
    traps.erase("Base");
    const std::set<std::string> pieces = PieceNames(roots, "Track");
    for (const std::string& piece : pieces) {
        if (piece == FinishLine)
            continue;
        // A level of the same name in Samples/Traps is what makes a piece a trap.
        const bool isTrap = traps.contains(piece);
        try {
            const int lost = RunInto(options, piece, isTrap);
            fmt::print("{:<16} {:<6} {:>2} of {} lost{}\n", piece, isTrap ? "trap" : "piece", lost, Members,
                       lost > 0 ? ", each told by a red number soon" : "");
        } catch (const std::exception& error) {
            Log::Error("Track/{}: {}", piece, error.what());
        }
    }
    // The check the other way round: a trap's level without a piece of its name was not run by the
    // loop above.
    for (const std::string& level : traps) {
        if (!pieces.contains(level))
            Log::Error("Samples/Traps/{} is the level of a trap, but there is no Track/{}", level, level);
    }
}

}  // namespace throng
