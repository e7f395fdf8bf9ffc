/*
 * Dresses one level's mark from two tables of looks, one keyed by level type and the other by
 * progress. Initialize works out the progress from the mark's index, looks up both and combines
 * them: the icon comes from the level look, the colour, main image and extra objects from the
 * progress look, and the height from the two together. A mark can be initialized again for another
 * level, so what an earlier look switched on is switched off first.
 */
#include "framework/ui/level/CommonLocationProgressUiElement.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "framework/levels/locations/CommonLevelInfo.h"
#include "framework/levels/statistics/StatisticsManager.h"

#include <algorithm>

namespace throng {

namespace {

using ProgressType = CommonLocationProgressUiElementBase::ProgressType;

ProgressType ProgressAt(int index) {
    // With a current index of 3, marks 0 to 2 are completed, mark 3 is current and those from 4 on
    // are disabled.
    const int current = StatisticsManager::Instance().CurrentLocationLevelIndex.Get();
    if (index == current)
        return ProgressType::Current;
    return index < current ? ProgressType::Completed : ProgressType::Disabled;
}

/// An empty look when none has that key.
template <class Look, class Key>
Look FindLook(const std::vector<Look>& looks, Key Look::* field, const Key& key) {
    // Compares the key with the member that field points to, so one function serves both tables.
    // When a key is repeated, the first entry is taken.
    const auto found = std::ranges::find(looks, key, field);
    return found == looks.end() ? Look() : *found;
}

}  // namespace

void CommonLocationProgressUiElement::ElementLevelInfo::Describe(Fields& fields) {
    fields("levelType", LevelType);
    fields("levelImageSprite", LevelImageSprite);
    fields("additionalHeight", AdditionalHeight);
}

void CommonLocationProgressUiElement::ElementProgressInfo::Describe(Fields& fields) {
    fields("progressType", ProgressType);
    fields("imageColor", ImageColor);
    fields("image", Image);
    fields("enabledObjects", EnabledObjects);
    fields("additionalHeight", AdditionalHeight);
    fields("ancoredHeightOffset", AncoredHeightOffset);
}

void CommonLocationProgressUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("elementLevelInfos", _elementLevelInfos);
    fields("elementProgressInfos", _elementProgressInfos);
    fields("levelImageRoot", _levelImageRoot);
    fields("levelImage", _levelImage);
    fields("mainImage", _mainImage);
    fields("mainImageAnimator", _mainImageAnimator);
}

void CommonLocationProgressUiElement::Initialize(const CommonLevelInfo& levelInfo, int index) {
    const ProgressType progress = ProgressAt(index);
    const auto levelLook = FindLook(_elementLevelInfos, &ElementLevelInfo::LevelType, levelInfo.Type);
    const auto progressLook = FindLook(_elementProgressInfos, &ElementProgressInfo::ProgressType, progress);

    // A level type without an entry gets an empty look, and so no sprite, which hides the icon's
    // root just as an entry without a sprite does.
    _levelImageRoot->SetActive(bool(levelLook.LevelImageSprite));
    _levelImage->SetSprite(levelLook.LevelImageSprite);
    // Set both ways on each call, since a reused mark may have been the current one before.
    _mainImageAnimator->SetEnabled(progress == ProgressType::Current);
    ShowProgressLook(progressLook);

    RectTransform& rect = RectTransform::Of(_mainImage->Object());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, progressLook.AncoredHeightOffset});
    // The height is replaced, not added to, so repeated calls do not make the mark grow: 20 from
    // the level and 15 from the progress give 35 each time. The width is kept, as is the x
    // position above.
    rect.SetSizeDelta({rect.SizeDelta().x, levelLook.AdditionalHeight + progressLook.AdditionalHeight});
}

void CommonLocationProgressUiElement::ShowProgressLook(const ElementProgressInfo& look) {
    _mainImage->SetColor(look.ImageColor);
    // A look without an image leaves the present sprite in place and changes only the colour.
    if (look.Image)
        _mainImage->SetSprite(look.Image);
    // The objects of all looks are switched off before this look's are switched on. In the other
    // order, an object shared by two looks would end up off.
    for (const ElementProgressInfo& other : _elementProgressInfos) {
        for (const Ref<SceneObject>& object : other.EnabledObjects)
            object->SetActive(false);
    }
    for (const Ref<SceneObject>& object : look.EnabledObjects)
        object->SetActive(true);
}

}  // namespace throng
