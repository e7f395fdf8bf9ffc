#pragma once

#include "engine/base/Text.h"
#include "engine/data/DataNode.h"

#include <memory>
#include <vector>

namespace throng {

template <class Node>
struct PathStep {
    Node* Target = nullptr;
    int Depth = 0;  ///< How far below the start of the step it lies.
};

template <class Node>
struct StepMatches {
    std::vector<PathStep<Node>> Matches;
    std::vector<std::string> Names;  ///< Of every object looked at, for a suggestion.
};

/// The objects that one step of a path in data may lead to: the child of that name, or failing that the descendants
/// nearest the start. `forEachChild(node, visit)` calls `visit(child, childsName)`.
template <class Node, class ForEachChild>
StepMatches<Node> FindStep(Node& start, std::string_view name, ForEachChild forEachChild) {
    StepMatches<Node> found;
    std::vector<Node*> level{&start};
    for (int depth = 1; !level.empty() && !(depth == 2 && !found.Matches.empty()); ++depth) {
        for (Node* parent : std::exchange(level, {})) {
            forEachChild(*parent, [&](Node& child, const std::string& childName) {
                if (childName == name)
                    found.Matches.push_back({&child, depth});
                found.Names.push_back(childName);
                level.push_back(&child);
            });
        }
    }
    return found;
}

/// Unless the step found exactly one object.
template <class Node>
void FailUnlessOne(const StepMatches<Node>& found, std::string_view name, const DataNode& where) {
    if (found.Matches.empty())
        where.Fail(fmt::format("there is no object '{}' here{}", name, SuggestNearest(name, found.Names)));
    if (found.Matches.size() > 1)
        where.Fail(fmt::format("{} objects here are named '{}'; give a longer path", found.Matches.size(), name));
}

/// For a path, written at `pathAt`, that finds two objects because `added`, written at `where`, brought the second
/// one named `name`.
[[noreturn]] inline void FailAddedSecond(const DataOrigin& where, std::string_view added, std::string_view name,
                                         std::string_view path, const DataOrigin& pathAt) {
    const std::string what = added == name ? fmt::format("a second object named '{}'", name)
                                           : fmt::format("'{}', and with it a second '{}'", added, name);
    throw DataError(where, fmt::format("this adds {}, where the path '{}' at {}:{} can lead to only one: {}", what,
                                       path, pathAt.File ? *pathAt.File : "", pathAt.Line,
                                       added == name ? "rename one, or remove one" : "remove one"));
}

}  // namespace throng
