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

/// One step of a path in data: the child of that name, or failing that the one descendant.
/// `forEachChild(node, visit)` calls `visit(child, childsName)`.
template <class Node, class ForEachChild>
PathStep<Node> FollowStep(Node& start, std::string_view name, const DataNode& where, ForEachChild forEachChild) {
    std::vector<PathStep<Node>> matches;
    std::vector<std::string> names;
    std::vector<Node*> level{&start};
    for (int depth = 1; !level.empty() && !(depth == 2 && !matches.empty()); ++depth) {
        for (Node* parent : std::exchange(level, {})) {
            forEachChild(*parent, [&](Node& child, const std::string& childName) {
                if (childName == name)
                    matches.push_back({&child, depth});
                names.push_back(childName);
                level.push_back(&child);
            });
        }
    }
    if (matches.empty())
        where.Fail(fmt::format("there is no object '{}' here{}", name, SuggestNearest(name, names)));
    if (matches.size() > 1)
        where.Fail(fmt::format("{} objects here are named '{}'; give a longer path", matches.size(), name));
    return matches.front();
}

}  // namespace throng
