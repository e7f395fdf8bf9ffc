#pragma once

#include "engine/scene/Asset.h"

#include <optional>
#include <vector>

namespace throng {

class AudioMixer;

/// Names one group of a mixer. The default is no group, which leaves a sound as it is.
struct AudioMixerGroup {
    Ref<AudioMixer> Mixer;
    std::string Name;

    void Describe(Fields& fields);
    /// What the group and those above it multiply a sound by.
    float Gain() const;
};

/// A tree of volume controls that sources play through.
class AudioMixer : public Asset {
public:
    /// At this level and below, nothing is heard.
    static constexpr float SilentDecibels = -80;

    void Describe(Fields& fields) override;

    /// The first group whose name contains the text.
    std::optional<AudioMixerGroup> FindGroup(std::string_view namePart);
    /// Sets the level of the group that exposes it under that name; false if none does.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> Decibels(std::string_view parameter) const;
    float GainOf(std::string_view groupName) const;

private:
    struct Group {
        std::string Name;
        std::string Parent;     ///< A group that is listed earlier, if any.
        std::string Parameter;  ///< The name under which code may set the level, if any.
        float Decibels = 0;

        void Describe(Fields& fields);
    };

    bool ParentsComeFirst() const;

    std::vector<Group> _groups;
};

}  // namespace throng
