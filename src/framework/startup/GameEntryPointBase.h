#pragma once

#include "engine/base/Text.h"
#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/startup/GameInitializeEntityBase.h"

#include <string>
#include <vector>

namespace throng {

namespace GameLoading {

/// Runs lists of start-up steps, all at once, and reports on them.
class StepRunner {
public:
    /// Raised once, when the last step has finished, and then cleared.
    Event<> OnLoadedEvent;

    const std::vector<Ref<GameInitializeSettings>>& InitializeSettings() const { return _initializeSettings; }
    /// The sum of the steps' weights.
    float LoadingWeight() const { return _loadingWeight; }
    void SetLoadingWeight(float weight) { _loadingWeight = weight; }
    /// Seconds that the report adds to the measured time.
    float LoadingTimeOffset() const { return _loadingTimeOffset; }
    void SetLoadingTimeOffset(float seconds) { _loadingTimeOffset = seconds; }

    /// `finishInitialize` is told of each step as it finishes.
    void StartLoading(Action<GameInitializeEntityBase&> finishInitialize = nullptr);
    /// Inserts the text into the report at that character, or appends it as a line if the index is negative.
    void AddLoadingData(std::string_view data, int index = -1);

    /// Whether some step is a Step whose LoadingInfo contains the key.
    template <class Step>
    bool HasInitializeEntity(std::string_view key) const {
        return std::ranges::any_of(AllSteps(), [&](const Ref<GameInitializeEntityBase>& step) {
            return step.As<Step>() && Contains(step->LoadingInfo(), key);
        });
    }

protected:
    void DescribeSteps(Fields& fields);
    void WeighSteps();
    bool IsLogAvailable() const { return _isLogAvailable; }

private:
    std::vector<Ref<GameInitializeEntityBase>> AllSteps() const;
    void OnStepLoaded(GameInitializeEntityBase& step);
    void FinishLoading();

    bool _isLogAvailable = false;
    std::vector<Ref<GameInitializeSettings>> _initializeSettings;
    float _loadingWeight = 0;
    float _loadingTimeOffset = 0;
    std::size_t _awaitEntites = 0;
    double _startLoadingTime = 0;
    Action<GameInitializeEntityBase&> _finishInitializeEntityCallback;
    std::string _loadingData;
    Lifetime _subscriptions;
};

/// The component that starts a scene up. Its object bears the class's name, so that Instance finds it.
template <class T>
class GameEntryPointBase : public SingletonMonoBehaviour<T>, public StepRunner {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        DescribeSteps(fields);
    }

    void Initialize() override { WeighSteps(); }
};

}  // namespace GameLoading

}  // namespace throng
