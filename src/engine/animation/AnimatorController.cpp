/*
 * Reads a state machine from data and turns the names in it into indexes. The codecs and Describe
 * methods first fill maps keyed by name and links that hold text; AfterFieldsSet then lays the
 * maps out as lists and gives each named link its place in them, throwing a DataError for an
 * unknown name. Holds and the getters that take an index rely on AfterFieldsSet having run.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace throng {

namespace {

using Comparison = AnimatorCondition::Comparison;

/// "Name", "not Name", or "Name > 2".
std::optional<AnimatorCondition::Test> ParseTest(std::span<const std::string_view> words, const DataOrigin& origin) {
    // Narrowing to float lets "Speed == 0.1" hold for a parameter that was set to 0.1f; the double
    // 0.1 would differ from it.
    const auto testOf = [&](std::string_view name, Comparison comparison, double value) {
        return AnimatorCondition::Test{{std::string(name), origin}, comparison, static_cast<float>(value)};
    };
    if (words.size() == 1)
        return testOf(words[0], Comparison::NotEqual, 0);
    if (words.size() == 2 && words[0] == "not")
        return testOf(words[1], Comparison::Equal, 0);

    // The signs stand in the order of the Comparison enum, because the position found is cast
    // straight to it: ">" is at 3, which is Greater. Change both together.
    constexpr std::array<std::string_view, 4> signs{"==", "!=", "<", ">"};
    if (words.size() != 3)
        return std::nullopt;
    const auto sign = std::ranges::find(signs, words[1]);
    const std::optional<double> value = ParseReal(words[2]);
    if (sign == signs.end() || !value)
        return std::nullopt;
    return testOf(words[0], static_cast<Comparison>(sign - signs.begin()), *value);
}

bool Passes(const AnimatorCondition::Test& test, double value) {
    switch (test.Compare) {
    case Comparison::Less: return value < test.Value;
    case Comparison::Greater: return value > test.Value;
    default: return (value == test.Value) == (test.Compare == Comparison::Equal);
    }
}

void Resolve(AnimatorLink& link, const std::vector<std::string>& names, std::string_view kind) {
    // An unnamed link keeps the Index it has: -1 for a state's optional parameters, 0 for the
    // start state.
    if (link.Name.empty())
        return;
    const auto found = std::ranges::find(names, link.Name);
    if (found == names.end())
        throw DataError(link.Origin,
                        fmt::format("unknown {} '{}'{}", kind, link.Name, SuggestNearest(link.Name, names)));
    link.Index = static_cast<int>(found - names.begin());
}

}  // namespace

void FieldCodec<AnimatorLink>::Read(AnimatorLink& link, const DataNode& node, ReadContext&) {
    link = {node.IsNull() ? "" : node.AsText(), node.Origin()};
}

// True when there are no tests. The indexes are used unchecked, so the span needs a value for
// every parameter of the controller.
bool AnimatorCondition::Holds(std::span<const double> parameters) const {
    return std::ranges::all_of(Tests, [&](const Test& test) { return Passes(test, parameters[test.Parameter.Index]); });
}

void FieldCodec<AnimatorCondition>::Read(AnimatorCondition& condition, const DataNode& node, ReadContext&) {
    std::vector<std::string_view> words = Split(node.AsText(), ' ');
    std::erase(words, "");
    // The added "and" closes the last test as well, so the search below always finds one and last
    // + 1 never passes the end. "Speed > 0.1 and not InFight" gives groups of three and two words;
    // an empty text or a trailing "and" leaves a group of none, which ParseTest refuses.
    words.emplace_back("and");

    condition.Tests.clear();
    for (auto first = words.begin(); first != words.end();) {
        const auto last = std::find(first, words.end(), "and");
        const auto test = ParseTest({first, last}, node.Origin());
        if (!test)
            node.FailExpecting("a condition such as 'Jump', 'not InFight' or 'Speed > 0.1 and Mode == 2'");
        condition.Tests.push_back(*test);
        first = last + 1;
    }
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("to", To);
    fields("when", When);
    fields("exitTime", ExitTime);
    fields("fade", Fade);
    fields.Require(!To.Name.empty(), "a transition needs 'to'");
}

void AnimatorState::Describe(Fields& fields) {
    fields("clip", Clip);
    fields("speed", Speed);
    fields("speedParameter", SpeedParameter);
    fields("offsetParameter", OffsetParameter);
    fields("transitions", Transitions);
    fields("behaviours", Behaviours);
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", _parameters);
    fields("start", _start);
    fields("states", _states);
    fields("anyState", _anyState);
    fields.Require(!_start.Name.empty() || _states.size() == 1, "'start' must name the first state");
}

void AnimatorController::AfterFieldsSet() {
    _parameterInfos.clear();
    std::vector<std::string> parameterNames;
    for (const auto& [name, type] : _parameters) {
        _parameterInfos.push_back({name, AnimatorHash(name), type});
        parameterNames.push_back(name);
    }

    _stateNames.clear();
    _stateList.clear();
    // The map is sorted by name, so Run and Idle become Idle 0 and Run 1. Both lists share that
    // index, and _stateList points into _states, so it must be rebuilt whenever entries there are
    // replaced.
    for (const auto& [name, state] : _states) {
        _stateNames.push_back(name);
        _stateList.push_back(&state);
    }

    const auto resolveAll = [&](std::vector<AnimatorTransition>& transitions) {
        for (AnimatorTransition& transition : transitions) {
            Resolve(transition.To, _stateNames, "state");
            for (AnimatorCondition::Test& test : transition.When.Tests)
                Resolve(test.Parameter, parameterNames, "parameter");
        }
    };
    for (auto& [name, state] : _states) {
        Resolve(state.SpeedParameter, parameterNames, "parameter");
        Resolve(state.OffsetParameter, parameterNames, "parameter");
        resolveAll(state.Transitions);
    }
    resolveAll(_anyState);
    // Stands when 'start' is left out, which Describe allows only with a single state. Setting it
    // after Resolve would overwrite the index found.
    _start.Index = 0;
    Resolve(_start, _stateNames, "state");
}

int AnimatorController::FindParameter(AnimatorId id) const {
    // The place found is also the one that conditions use for the parameter, since both lists
    // follow the order of _parameters.
    const auto found = std::ranges::find(_parameterInfos, id.Hash, &AnimatorParameterInfo::NameHash);
    return found == _parameterInfos.end() ? -1 : static_cast<int>(found - _parameterInfos.begin());
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_stateNames, name);
    return found == _stateNames.end() ? -1 : static_cast<int>(found - _stateNames.begin());
}

}  // namespace throng
