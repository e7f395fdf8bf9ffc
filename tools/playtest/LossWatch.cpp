/*
 * Keeps two running totals, of members lost and of losses told by red numbers, and throws when the
 * second lags too long. `Look` first adds the numbers that are new, then compares the members of
 * the frame before with those of now, and queues each loss until the told total has caught up. The
 * state spans frames, so `Look` has to run once in each; another crowd starts it afresh.
 */
#include "playtest/LossWatch.h"

#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/hud/CrowdRecruitCountElement.h"
#include "game/level/LevelBase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace throng {

namespace {

// At 60 frames a second, 1.1 s are 66 frames.
const int BoundFrames = static_cast<int>(LossWatch::BoundSeconds * 60);

/// The members that a rising number takes away, as in "<color=...>-12</color>"; 0 for a gain.
int LossIn(std::string_view text) {
    // A minus with no digit after it is passed over and the search goes on, so "-12" gives 12 and
    // "+5" gives 0.
    for (std::size_t minus = text.find('-'); minus != std::string_view::npos; minus = text.find('-', minus + 1)) {
        std::size_t end = minus + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > minus + 1)
            return std::stoi(std::string(text.substr(minus + 1, end - minus - 1)));
    }
    return 0;
}

// Ordered by address, which serves only the binary search in `Look`.
std::vector<const RunningCharacter*> Sorted(const CrowdBase::Members& members) {
    std::vector<const RunningCharacter*> sorted;
    sorted.reserve(members.size());
    for (const Ref<RunningCharacter>& member : members)
        sorted.push_back(member.Get());
    std::ranges::sort(sorted);
    return sorted;
}

}  // namespace

void LossWatch::Look() {
    ++_frame;
    const Ref<LevelMultiplicatorCrowdController> crowd = LevelMultiplicatorCrowdController::Current();
    if (crowd != _crowd) {
        // A new level: what the last one lost can no longer be told.
        const int frame = _frame;
        *this = {};
        _frame = frame;
        _crowd = crowd;
    }
    if (!crowd)
        return;

    // Comes before the losses are counted and outside the check for being on the way, since a
    // number may still rise after the way has ended.
    FollowNumbers(*crowd);
    // Losses in the frame that ends the way, as the last member falls, count too; those who reach the finish leave
    // the crowd there, and are not lost.
    if (_wasOnTheWay) {
        const std::vector<const RunningCharacter*> members = Sorted(crowd->CurrentCharacters());
        // A member is lost if its object is gone, or if it has left the crowd without finishing.
        const auto isLost = [&](const Ref<RunningCharacter>& member) {
            const RunningCharacter* alive = member.Get();
            return !alive || (!std::ranges::binary_search(members, alive) && !alive->IsFinished());
        };
        if (const auto lost = static_cast<int>(std::ranges::count_if(_members, isLost)); lost > 0) {
            _lost += lost;
            // Holds the total so far, not this loss alone: losses of 3 and then 2 are queued as 3
            // and 5, and a told total of 4 settles only the first.
            _untold.push_back({_frame, _lost, crowd->ControlPoint()->Position().z});
        }
    }
    _members = crowd->CurrentCharacters();
    const Ref<LevelBase> level = LevelBase::Current();
    _wasOnTheWay = level && level->CurrentBaseLevelState() == LevelState::Match;

    while (!_untold.empty() && _untold.front().LostBy <= _told)
        _untold.pop_front();
    // The front is the oldest, so no other entry can be overdue before it. A loss in frame 100
    // fails in frame 166.
    if (!_untold.empty() && _frame - _untold.front().Frame >= BoundFrames)
        Fail(_untold.front());
}

/// A number counts once, when it first shows.
void LossWatch::FollowNumbers(LevelMultiplicatorCrowdController& crowd) {
    const Ref<SceneObject> counter = crowd.Object().Find("Counter");
    std::vector<const CrowdRecruitCountElement*> rising;
    if (counter) {
        for (const Ref<CrowdRecruitCountElement>& element :
             counter->GetComponentsInChildren<CrowdRecruitCountElement>()) {
            // A hidden element drops out of `_rising`, so it counts as a new number if it shows
            // again.
            if (!element->Object().IsActive())
                continue;
            // Noted before the check for known elements; otherwise one that keeps rising would be
            // counted again two frames later.
            rising.push_back(element.Get());
            if (std::ranges::find(_rising, element.Get()) != _rising.end())
                continue;
            const Ref<TextUniversal> text = element->Object().GetComponentInChildren<TextUniversal>();
            if (const int loss = text ? LossIn(text->GetText()) : 0; loss > 0) {
                _told += loss;
                _numbers.push_back(fmt::format("-{}", loss));
            }
        }
    }
    _rising = std::move(rising);
}

void LossWatch::Fail(const Untold& loss) const {
    const Ref<CommonLevelInfo> level = CommonLevelsManager::Instance()->CurrentLevelInfo();
    throw std::runtime_error(fmt::format(
        "the crowd had lost {} member{} by z = {:.1f} in {}, but {} s later the red numbers over it had told {} ({})",
        loss.LostBy, loss.LostBy == 1 ? "" : "s", loss.Z, level ? level->Name : "a level", BoundSeconds, _told,
        _numbers.empty() ? "none rose" : fmt::format("{}", fmt::join(_numbers, ", "))));
}

}  // namespace throng
