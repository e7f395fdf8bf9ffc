/*
 * Finds registered screen classes that lack a template of their own name, logs an error for each
 * and returns false if there was one. It creates a sample of every registered type, keeps the
 * screens, and looks for their names among the last path parts of the assets. Classes found in the
 * library registry, and those that another screen derives from, are passed over.
 */
#include "framework/ui/screens/ScreenTemplatesCheck.h"

#include "engine/base/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "framework/ui/screens/ScreenBase.h"

#include <algorithm>
#include <map>
#include <memory>

namespace throng {

namespace {

struct ScreenClass {
    const TypeInfo* Type = nullptr;
    std::unique_ptr<Describable> Sample;
};

std::string_view ShortName(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    // "Menus/Shop" and "Shop" both give "Shop".
    return name.substr(name.rfind('/') + 1);
}

bool HasTemplate(const TypeInfo& type, const std::multimap<std::string_view, std::string>& byShortName) {
    const auto [first, last] = byShortName.equal_range(type.Name);
    // Assets in different folders may share a short name. One of them is enough, but its root must
    // hold a component of this type.
    return std::any_of(first, last, [&](const auto& entry) {
        const Ref<Template> found = Assets().TryLoad<Template>(entry.second);
        return found && std::ranges::any_of(found->Root().Components(), [&](const std::unique_ptr<Component>& each) {
                   return type.IsInstance(*each);
               });
    });
}

std::vector<ScreenClass> ScreenClasses(const TypeRegistry& types) {
    std::vector<ScreenClass> screens;
    for (const std::string& name : types.Names()) {
        const TypeInfo& type = *types.Find(name);
        std::unique_ptr<Describable> sample = type.Create();
        // The cast also gives null for a null sample, so a type that yields none is left out.
        if (dynamic_cast<const ScreenBase*>(sample.get()))
            screens.push_back({&type, std::move(sample)});
    }
    return screens;
}

}  // namespace

bool CheckScreenTemplates(const TypeRegistry& library) {
    const std::vector<ScreenClass> screens = ScreenClasses(Engine::Current().Types());
    std::multimap<std::string_view, std::string> byShortName;
    // The map's keys are views into these strings, so the vector must outlive the map's last use
    // and stay unchanged.
    const std::vector<std::string> names = Assets().Names();
    for (const std::string& name : names)
        byShortName.emplace(ShortName(name), name);
    bool isSound = true;
    for (const ScreenClass& screen : screens) {
        if (library.Find(screen.Type->Name))
            continue;
        // If another class's sample is an instance of this type, this type is a base and needs no
        // template.
        const bool isBase = std::ranges::any_of(screens, [&](const ScreenClass& other) {
            return other.Type != screen.Type && screen.Type->IsInstance(*other.Sample);
        });
        if (isBase || HasTemplate(*screen.Type, byShortName))
            continue;
        Log::Error("{0} is a screen that code registers, but no template is named after it, so it fails when it is "
                   "opened: add Screens/{0}.prefab, whose root holds a {0}",
                   screen.Type->Name);
        isSound = false;
    }
    return isSound;
}

}  // namespace throng
