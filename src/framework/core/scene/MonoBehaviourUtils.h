#pragma once

#include "engine/scene/Objects.h"

namespace throng {

class RectTransform;

namespace MonoBehaviourUtils {

/// The name of the template that the object comes from: its own, without any "(Clone)".
std::string OriginalName(const SceneObject& object);

/// The object, and then those below it that are switched on, each parent before its children.
std::vector<Ref<SceneObject>> ActiveHierarchy(SceneObject& root);
/// The nearest of that name, the object itself included.
Ref<SceneObject> FindDeepChild(SceneObject& parent, std::string_view name);
/// The first of the active hierarchy whose name contains the text.
Ref<SceneObject> FindChildRecursively(SceneObject& root, std::string_view subString);

void ApplyRect(RectTransform& rectTransform, const Rect& rect);
/// Anchors to a rectangle of the screen. When `isAnchored`, a corner's coordinate other than 0 counts from the centre.
void ApplyAnchoredRect(RectTransform& rectTransform, const Rect& rect, bool isAnchored = false);

/// Shows the first `targetCount` of the copies and hides the rest, first making those that are missing.
template <class T, class OnCreated>
void ShowCopies(int targetCount, std::vector<Ref<T>>& copies, const Ref<T>& original, Ref<SceneObject> root,
                OnCreated onCreated) {
    while (std::ssize(copies) < targetCount)
        onCreated(*copies.emplace_back(Instantiate(original, root)));
    for (int index = 0; index < std::ssize(copies); ++index)
        copies[index]->Object().SetActive(index < targetCount);
}

/// ShowCopies for the parts of a screen: a new copy's Create is called, if it has one.
template <class T>
void CheckCreated(int targetCount, std::vector<Ref<T>>& created, const Ref<T>& original, Ref<SceneObject> root) {
    ShowCopies(targetCount, created, original, root, []([[maybe_unused]] T& copy) {
        if constexpr (requires { copy.Create(); })
            copy.Create();
    });
}

}  // namespace MonoBehaviourUtils

}  // namespace throng
