#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/AnimationClip.h"

namespace throng {

class SceneObject;

/// The values that objects had before any clip drove them. It is a field so that a clone of a posed object knows them.
struct RestValue {
    Ref<SceneObject> Object;
    std::string Property;
    Vector4 Value;

    void Describe(Fields& fields);
};

/// The values below one object that clips drive. Each clip is tied to them once, when it is first played.
class AnimatedPose {
public:
    /// Gives the number by which Sample knows the clip. A track that finds nothing to drive is logged and left out.
    int Bind(SceneObject& root, const AnimationClip& clip);

    /// Starts a new pose, with every value at rest.
    void Clear();
    /// Starts a new pose from the one that Freeze kept.
    void RestoreFrozen();
    void Freeze();
    /// Blends towards the clip's pose, in which values that the clip leaves alone are at rest. -1 is no clip.
    void Sample(int binding, double phase, float weight);
    /// Writes the values that the pose drives. One that it has just let go of is put to rest, once.
    void Apply();

    std::vector<RestValue> RestValues;

private:
    enum class Kind { Position, Rotation, Scale, Active, Custom };

    struct Channel {
        Ref<SceneObject> Object;
        Vector4 Value;
        Vector4 Rest;
        Vector4 Frozen;
        Kind Type = Kind::Custom;
        int Custom = -1;
        bool IsDriven = false;
        bool WasDriven = false;
        bool IsDrivenWhenFrozen = false;
    };

    struct CustomProperty {
        Ref<Tracked> Owner;
        AnimatedProperty Property;
    };

    struct Source {
        int Track = -1;
        bool IsRelative = false;
        bool IsStepped = false;
    };

    struct Binding {
        Ref<const AnimationClip> Clip;
        std::vector<Source> Sources;  ///< By channel; channels that were added later are beyond its end.
    };

    int FindOrAddChannel(SceneObject& object, const std::string& property);
    int AddCustomProperty(SceneObject& object, const std::string& property);
    Vector4 RestOf(const Channel& channel, const std::string& property);
    Vector4 Read(const Channel& channel) const;
    void Write(const Channel& channel) const;

    std::vector<Channel> _channels;
    std::vector<std::string> _channelProperties;
    std::vector<CustomProperty> _customProperties;
    std::vector<Binding> _bindings;
};

}  // namespace throng
