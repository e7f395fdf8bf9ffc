#pragma once

namespace throng {

/// The colours that a character can have. None is that of a neutral figure; Storage stands for the player's choice.
enum class CharacterColorType {
    Orange,
    Purple,
    Blue,
    Green,
    LightGreen,
    None,
    Red,
    Pink,
    Black,
    PurpleOrange,
    Iridiscent,
    Storage = 100,
};

}  // namespace throng
