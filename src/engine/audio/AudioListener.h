#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// The player's ears. Sounds have no place in space, so all that it decides is the overall volume.
class AudioListener : public Component {
public:
    void Describe(Fields& fields) override;

    /// That of the listener enabled last; 1 while there is none, so that a change of scene does not cut the music.
    static float HeardVolume();

private:
    void OnEnable() override;
    void OnDisable() override;

    float _volume = 1;
};

}  // namespace throng
