/*
 * Looks up the game's physics layers by the strings in LayerNames and keeps their numbers together
 * in one struct, which callers reach through Get, so that they can compare integers instead of
 * names.
 */
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/settings/LayerNames.h"

namespace throng {

/// The numbers of the named layers, looked up once.
struct GameLayers {
    int Recruit = LayerByName(LayerNames::Recruit);
    int Trigger = LayerByName(LayerNames::Trigger);
    int Ground = LayerByName(LayerNames::Ground);
    int Default = LayerByName(LayerNames::Default);
    int Wall = LayerByName(LayerNames::Wall);
    int Character = LayerByName(LayerNames::Character);
    int Death = LayerByName(LayerNames::Death);

    static const GameLayers& Get() { return EngineState<GameLayers>(); }
};

}  // namespace throng
