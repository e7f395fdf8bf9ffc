/*
 * Makes an attacker and its victim run towards the point midway between them and bursts them
 * there. Suicide starts both runs, and the arrival of the attacker calls Clash, which does the
 * killing.
 */
#include "game/characters/roles/EnemySuicideController.h"

#include "engine/data/CountField.h"
#include "framework/core/math/BezierUtils.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/roles/CharacterImplementationBase.h"

namespace throng {

void EnemySuicideController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bossImplementation", _bossImplementation);
    DescribeCount(fields, "pathPointCount", _pathPointCount);
    fields("runDuration", _runDuration);
    fields("runPercentage", _runPercentage);
}

void EnemySuicideController::Suicide(RunningCharacter& character) {
    // Set before the runs begin, since HostileImplementation::Fight passes over a character in
    // this mode and so no second enemy takes the same victim.
    character.SetOnSucideMode(true);
    const Vector3 own = Object().Position();
    const Vector3 theirs = character.Object().Position();
    const Vector3 middle = (own + theirs) / 2.0f;
    // Just this run carries a callback, so the clash comes once for the pair.
    Run(*_bossImplementation->Character(), own, middle, Bind(this, [this, victim = Ref(character)] { Clash(victim); }));
    Run(character, theirs, middle, nullptr);
}

void EnemySuicideController::Run(RunningCharacter& runner, Vector3 from, Vector3 to, Action<> onArrived) const {
    // A control point halfway between the ends makes the curve a straight line: from 0 to 4 it
    // lies at 2.
    const BezierDataInfo line{from, (from + to) / 2.0f, to, _pathPointCount};
    runner.GetCharacterMovingController()->MovePath(BezierUtils::GetPoints(line, _runPercentage), _runDuration,
                                                    std::move(onArrived));
}

void EnemySuicideController::Clash(Ref<RunningCharacter> victim) const {
    _bossImplementation->Character()->KillCharacter(CharacterKillType::Splat);
    // One who has reached the finish line meanwhile is safe: the finish cannot go on without its runners.
    if (victim && !victim->IsFinished())
        victim->KillCharacter(CharacterKillType::Splat);
}

}  // namespace throng
