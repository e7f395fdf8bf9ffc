/*
 * Mixes clips into one set of values and writes the result to scene objects. Bind resolves the
 * tracks of a clip to channels, one for each pair of object and property, which all bound clips
 * share. A pose begins with Clear or RestoreFrozen, takes a Sample for each clip to blend, and
 * ends with Apply, the step that changes the objects. Channels are only appended, never removed or
 * reordered, because bindings refer to them by index and `_channelProperties` runs parallel to
 * them.
 */
#include "engine/animation/AnimatedPose.h"

#include "engine/base/Text.h"
#include "engine/render/Renderer.h"

namespace throng {

namespace {

// Each step prefers a direct child and falls back to a deeper descendant, so "Arm/Hand" also finds
// a Hand further down below Arm. Once a step fails, the null object is carried to the end of the
// path.
Ref<SceneObject> FindTrackObject(SceneObject& root, std::string_view path) {
    Ref<SceneObject> object = root;
    for (const std::string_view step : Split(path, '/')) {
        if (!object || step == ".")
            continue;
        const Ref<SceneObject> child = object->Find(step);
        object = child ? child : object->FindDescendant(step);
    }
    return object;
}

/// Renderers come before this folder, so they cannot list their own values.
void ListRendererProperties(Renderer& renderer, AnimatedProperties& properties) {
    properties.Add("color", &renderer, &Renderer::GetColor, &Renderer::SetColor);
    // Alpha is written into the colour that the renderer has at that moment, so a clip can fade an
    // object without fixing its other components.
    properties.Add(
        "alpha", &renderer, [](Renderer& self) { return self.GetColor().a; },
        [](Renderer& self, float alpha) { self.SetColor(self.GetColor().WithAlpha(alpha)); });
}

}  // namespace

void RestValue::Describe(Fields& fields) {
    fields("object", Object);
    fields("property", Property);
    fields("value", Value);
}

int AnimatedPose::Bind(SceneObject& root, const AnimationClip& clip) {
    // Clips are told apart by address. Playing one again neither searches the objects nor logs its
    // faults a second time.
    const auto known = std::ranges::find(_bindings, &clip, [](const Binding& each) { return each.Clip.Get(); });
    if (known != _bindings.end())
        return static_cast<int>(known - _bindings.begin());

    Binding binding{clip, {}};
    for (std::size_t index = 0; index < clip.Tracks().size(); ++index) {
        const KeyedTrack& track = clip.Tracks()[index];
        const Ref<SceneObject> object = FindTrackObject(root, track.Path);
        const int channel = object ? FindOrAddChannel(*object, track.Property) : -1;
        if (channel < 0) {
            const std::string fault =
                fmt::format("'{}' has no '{}' with a value '{}'", root.Path(), track.Path, track.Property);
            Log::Error("{}", DataError(track.Origin, fault).what());
            continue;
        }
        // The track may just have added a channel, so the list grows to match. Slots that no track
        // fills keep Track at -1, which Sample takes as "at rest".
        binding.Sources.resize(_channels.size());
        binding.Sources[channel] = {static_cast<int>(index), track.IsRelative,
                                    track.Between == KeyedTrack::Blend::Step};
    }
    _bindings.push_back(std::move(binding));
    return static_cast<int>(_bindings.size()) - 1;
}

void AnimatedPose::Clear() {
    for (Channel& channel : _channels) {
        channel.Value = channel.Rest;
        channel.IsDriven = false;
    }
}

void AnimatedPose::RestoreFrozen() {
    for (Channel& channel : _channels) {
        channel.Value = channel.Frozen;
        channel.IsDriven = channel.IsDrivenWhenFrozen;
    }
}

void AnimatedPose::Freeze() {
    for (Channel& channel : _channels) {
        channel.Frozen = channel.Value;
        channel.IsDrivenWhenFrozen = channel.IsDriven;
    }
}

// Blends over what earlier calls left in the channels: at weight 0.25, a channel at 2 and a clip
// value of 6 give 3. A weight of 1 replaces the value, so the first clip of a pose needs no
// special case.
void AnimatedPose::Sample(int binding, double phase, float weight) {
    const AnimationClip* clip = binding >= 0 ? _bindings[binding].Clip.Get() : nullptr;
    const std::span<const Source> sources = clip ? _bindings[binding].Sources : std::span<const Source>();
    const AnimationClip::Cursor cursor = clip ? clip->At(phase) : AnimationClip::Cursor();

    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        const bool isRotation = channel.Type == Kind::Rotation;
        Vector4 value = channel.Rest;
        if (index < sources.size() && sources[index].Track >= 0) {
            const Source& source = sources[index];
            // A share of 0 holds the earlier sample until the next row is reached, so a stepped
            // value never shows anything in between.
            value = LerpUnclamped(cursor.Before[source.Track], cursor.After[source.Track],
                                  source.IsStepped ? 0 : cursor.Share);
            // Relative keys start from the rest value: a rest of (1, 2, 0) and a key of (0, 3, 0)
            // give (1, 5, 0). Rotations are multiplied instead, as a sum of quaternions does not
            // combine two turns.
            if (source.IsRelative)
                value = isRotation ? PackRotation(UnpackRotation(channel.Rest) * UnpackRotation(value))
                                   : channel.Rest + value;
            channel.IsDriven = true;
        }
        if (weight < 1) {
            // A quaternion and its negative are the same rotation. A negative dot product means
            // that blending would take the longer arc, so the target's sign is flipped.
            const bool isLongWayRound = isRotation && glm::dot(channel.Value, value) < 0;
            value = LerpUnclamped(channel.Value, isLongWayRound ? -value : value, weight);
        }
        channel.Value = value;
    }
}

void AnimatedPose::Apply() {
    // Activating an object runs game code, which may bind another clip.
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        // The exchange runs first in every case and so records this pose's state for the next
        // call. A channel that was driven last time but is not now is written once more, with its
        // rest value; after that, game code may move the object freely.
        if (std::exchange(channel.WasDriven, channel.IsDriven) || channel.IsDriven)
            Write(channel);
    }
}

// Gives -1 when no component of the object offers the property, and then adds nothing.
int AnimatedPose::FindOrAddChannel(SceneObject& object, const std::string& property) {
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        if (_channels[index].Object.Get() == &object && _channelProperties[index] == property)
            return static_cast<int>(index);
    }

    Channel channel;
    channel.Object = object;
    if (property == "position")
        channel.Type = Kind::Position;
    else if (property == "rotation")
        channel.Type = Kind::Rotation;
    else if (property == "scale")
        channel.Type = Kind::Scale;
    else if (property == "active")
        channel.Type = Kind::Active;
    else if (channel.Custom = AddCustomProperty(object, property); channel.Custom < 0)
        return -1;

    // RestOf may read the object through Type and Custom, so both must be set before this.
    channel.Value = channel.Frozen = channel.Rest = RestOf(channel, property);
    _channels.push_back(channel);
    _channelProperties.push_back(property);
    return static_cast<int>(_channels.size()) - 1;
}

int AnimatedPose::AddCustomProperty(SceneObject& object, const std::string& property) {
    for (const auto& component : object.Components()) {
        AnimatedProperties properties;
        if (auto* animatable = dynamic_cast<Animatable*>(component.get()))
            animatable->ListAnimatedProperties(properties);
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
            ListRendererProperties(*renderer, properties);

        const auto found = std::ranges::find(properties.All(), property, &AnimatedProperty::Name);
        if (found != properties.All().end()) {
            // The property's functions hold a bare pointer to the component. Keeping the owner
            // beside them lets Write skip a component that no longer exists.
            _customProperties.push_back({*component, *found});
            return static_cast<int>(_customProperties.size()) - 1;
        }
    }
    return -1;
}

Vector4 AnimatedPose::RestOf(const Channel& channel, const std::string& property) {
    for (const RestValue& rest : RestValues) {
        if (rest.Object == channel.Object && rest.Property == property)
            return rest.Value;
    }
    // Reached only for a value with no record yet, so the first reading stays the rest value
    // however often clips have changed the object since.
    RestValues.push_back({channel.Object, property, Read(channel)});
    return RestValues.back().Value;
}

Vector4 AnimatedPose::Read(const Channel& channel) const {
    const SceneObject& object = *channel.Object;
    switch (channel.Type) {
    case Kind::Position: return {object.LocalPosition(), 0};
    case Kind::Rotation: return PackRotation(object.LocalRotation());
    case Kind::Scale: return {object.LocalScale(), 0};
    case Kind::Active: return Vector4(object.IsActiveSelf() ? 1.0f : 0.0f);
    case Kind::Custom: break;
    }
    return _customProperties[channel.Custom].Property.Get();
}

void AnimatedPose::Write(const Channel& channel) const {
    SceneObject* object = channel.Object.Get();
    if (!object)
        return;
    switch (channel.Type) {
    case Kind::Position: return object->SetLocalPosition(channel.Value);
    // Blending quaternions component by component shortens them, so the length is restored here,
    // once, after all the blending.
    case Kind::Rotation: return object->SetLocalRotation(glm::normalize(UnpackRotation(channel.Value)));
    case Kind::Scale: return object->SetLocalScale(channel.Value);
    case Kind::Active: return object->SetActive(channel.Value.x >= 0.5f);
    case Kind::Custom:
        if (const CustomProperty& custom = _customProperties[channel.Custom]; custom.Owner)
            custom.Property.Set(channel.Value);
    }
}

}  // namespace throng
