#pragma once

namespace throng {

/// Whose side a character is on. None is a neutral figure, which can be recruited.
enum class CharacterTeam { None, Player, Enemy };

}  // namespace throng
