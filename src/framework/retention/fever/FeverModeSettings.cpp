/*
 * Loads the tuning of a fever meter and, if the asset has a save key, keeps the number of
 * activations left between runs. A meter takes its first count from InitializeActivationCount and
 * passes each lower one to TrySaveActivationCount. Both test the key, so without one they neither
 * read nor write the stash.
 */
#include "framework/retention/fever/FeverModeSettings.h"

#include "engine/data/Fields.h"
#include "framework/save/Stash.h"

namespace throng {

namespace {

constexpr auto CountKeyPrefix = "fever_activation_count_left_";

}  // namespace

void FeverModeSettings::Describe(Fields& fields) {
    fields("isAutoActive", IsAutoActive);
    fields("maxActivationCount", MaxActivationCount);
    fields("maxValue", MaxValue);
    fields("defaultAddValue", DefaultAddValue);
    fields("valueDecreasePerSecond", ValueDecreasePerSecond);
    fields("canDecreaseOnMax", CanDecreaseOnMax);
    fields("feverDuration", FeverDuration);
    fields("durationUpdateType", DurationUpdateType);
    fields("readyActivateImpact", ReadyActivateImpact);
    fields("activateImpact", ActivateImpact);
    fields("finishImpact", FinishImpact);
    fields("saveKey", SaveKey);
    // RelativeValue divides by this, and with a maximum of 0 an empty meter would already count as
    // full.
    fields.Require(MaxValue > 0, "maxValue must be above 0", "maxValue");
}

int FeverModeSettings::InitializeActivationCount() const {
    return IsCorrectActivationKey() ? SavedActivationCount() : MaxActivationCount;
}

int FeverModeSettings::SavedActivationCount() const {
    // The maximum is only the default for a key with nothing saved, so raising it later does not
    // change a count that is already stored.
    return Stash::Load(CountKeyPrefix + SaveKey, MaxActivationCount);
}

void FeverModeSettings::SetSavedActivationCount(int count) const {
    Stash::Save(CountKeyPrefix + SaveKey, count);
}

void FeverModeSettings::TrySaveActivationCount(int count) const {
    if (IsCorrectActivationKey())
        SetSavedActivationCount(count);
}

}  // namespace throng
