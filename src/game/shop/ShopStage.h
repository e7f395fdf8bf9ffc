#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace throng {

class CameraController;
class Fields;
class RunningCharacter;
class ShopSectionBase;

/// How the stage shows one kind of skin.
struct ShopEntitySectionInfo {
    std::string SkinType;
    std::string CameraType;
    Vector3 CharacterRotation{};   ///< Euler degrees.
    Ref<ShopSectionBase> Section;  ///< The page that is staged; not data.

    void Describe(Fields& fields);
};

/// A shop's preview characters, and the camera that looks at them.
class ShopStage {
public:
    static void SetCharacterRotation(RunningCharacter& character, Vector3 angles);

    void Describe(Fields& fields);

    void InitializeCamera();
    /// Dresses the characters afresh, and turns them and the camera for the page's kind of skin.
    void Present(ShopSectionBase& section);
    void Clear();

    const std::vector<Ref<RunningCharacter>>& Characters() const { return _characters; }
    const ShopEntitySectionInfo& CurrentInfo() const { return _currentInfo; }

private:
    void DisposeCharacters();

    std::vector<Ref<RunningCharacter>> _characters;
    Ref<CameraController> _shopCameraController;
    std::vector<ShopEntitySectionInfo> _infos;

    ShopEntitySectionInfo _currentInfo;
};

}  // namespace throng
