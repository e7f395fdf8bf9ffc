/*
 * Looks groups up by name and multiplies their levels up the tree. An AudioMixerGroup holds just a
 * mixer and a name, so each Gain searches afresh and a level set by SetDecibels counts from the
 * next call on.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>

namespace throng {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("mixer", Mixer);
    fields("name", Name);
}

float AudioMixerGroup::Gain() const {
    return Mixer ? Mixer->GainOf(Name) : 1;
}

void AudioMixer::Group::Describe(Fields& fields) {
    fields("name", Name);
    fields("parent", Parent);
    fields("parameter", Parameter);
    fields("decibels", Decibels);
    fields.Require(!Name.empty(), "a group needs a name");
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups);
    fields.Require(ParentsComeFirst(), "a group's parent must be listed before it");
}

std::optional<AudioMixerGroup> AudioMixer::FindGroup(std::string_view namePart) {
    const auto group = std::ranges::find_if(_groups, [&](const Group& each) { return Contains(each.Name, namePart); });
    if (group == _groups.end())
        return std::nullopt;
    return AudioMixerGroup{this, group->Name};
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(_groups, parameter, &Group::Parameter);
    if (group == _groups.end())
        return false;
    group->Decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const auto group = std::ranges::find(_groups, parameter, &Group::Parameter);
    return group == _groups.end() ? std::nullopt : std::optional(group->Decibels);
}

// Turns decibels into a factor and recurses to the parent: a group at -6 under one at -20 gives
// about 0.5 * 0.1 = 0.05. A name that no group has, such as a root's empty parent, gives 1 and
// ends the recursion.
float AudioMixer::GainOf(std::string_view groupName) const {
    const auto group = std::ranges::find(_groups, groupName, &Group::Name);
    if (group == _groups.end())
        return 1;
    if (group->Decibels <= SilentDecibels)
        return 0;
    return std::pow(10.0f, group->Decibels / 20) * GainOf(group->Parent);
}

// Searches only the groups before each one, where getting `group` back means not found. As parents
// lie strictly earlier, there can be no cycle, and GainOf ends.
bool AudioMixer::ParentsComeFirst() const {
    for (auto group = _groups.begin(); group != _groups.end(); ++group) {
        if (!group->Parent.empty() && std::ranges::find(_groups.begin(), group, group->Parent, &Group::Name) == group)
            return false;
    }
    return true;
}

}  // namespace throng
