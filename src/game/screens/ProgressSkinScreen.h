#pragma once

#include "framework/shop/progress/CommonProgressSkinScreen.h"

#include <string>
#include <vector>

namespace throng {

/// The game's reveal of a new skin. A set that has no colour of its own is shown in the player's.
class ProgressSkinScreen : public CommonProgressSkinScreen {
public:
    /// The emblem of one type of skin.
    struct ProgressSkinInfo {
        std::string Type;
        Ref<throng::Sprite> Sprite;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Show() override;

private:
    void ShowEmblem();
    void PaintSet();

    Ref<Image> _skinImage;
    std::vector<ProgressSkinInfo> _infos;
};

}  // namespace throng
