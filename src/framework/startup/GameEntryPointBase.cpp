/*
 * Gathers the steps of all settings lists, starts them together and counts them down as they
 * finish. Each finished step goes to the caller's callback and, if logging is on, into the report;
 * the last one leads to FinishLoading.
 */
#include "framework/startup/GameEntryPointBase.h"

namespace throng::GameLoading {

void StepRunner::DescribeSteps(Fields& fields) {
    fields("isLogAvailable", _isLogAvailable);
    fields("initializeSettings", _initializeSettings);
}

void StepRunner::WeighSteps() {
    // The sum replaces any weight set before this.
    _loadingWeight = 0;
    for (const Ref<GameInitializeEntityBase>& step : AllSteps())
        _loadingWeight += step->Weight();
}

void StepRunner::StartLoading(Action<GameInitializeEntityBase&> finishInitialize) {
    const std::vector<Ref<GameInitializeEntityBase>> steps = AllSteps();
    _finishInitializeEntityCallback = std::move(finishInitialize);
    // The count must be complete before the first TryLoad, since a step may finish inside that
    // call. With three steps, counting as they start would reach zero after the first.
    _awaitEntites = steps.size();
    _startLoadingTime = Time::RealNow();

    if (steps.empty())
        FinishLoading();
    for (const Ref<GameInitializeEntityBase>& step : steps) {
        // Subscribing comes before TryLoad for the same reason: a step that finished at once would
        // otherwise go unheard.
        step->OnLoaded += Bind(&_subscriptions, [this](GameInitializeEntityBase& loaded) { OnStepLoaded(loaded); });
        step->TryLoad();
    }
}

void StepRunner::AddLoadingData(std::string_view data, int index) {
    if (index < 0)
        _loadingData.append(data).push_back('\n');
    else
        _loadingData.insert(static_cast<std::size_t>(index), data);
}

std::vector<Ref<GameInitializeEntityBase>> StepRunner::AllSteps() const {
    std::vector<Ref<GameInitializeEntityBase>> steps;
    for (const Ref<GameInitializeSettings>& settings : _initializeSettings)
        std::ranges::copy(settings->InitializeEntities, std::back_inserter(steps));
    return steps;
}

void StepRunner::OnStepLoaded(GameInitializeEntityBase& step) {
    _finishInitializeEntityCallback(step);
    if (_isLogAvailable)
        AddLoadingData(step.ToString());
    if (--_awaitEntites == 0)
        FinishLoading();
}

void StepRunner::FinishLoading() {
    if (_isLogAvailable) {
        const float seconds = static_cast<float>(Time::RealNow() - _startLoadingTime) + _loadingTimeOffset;
        // Index 0 puts the total ahead of the step lines already collected.
        AddLoadingData(fmt::format("Game Loaded. Time:{}\n", seconds), 0);
        Log::Info("GameLoading: {}", _loadingData);
    }
    OnLoadedEvent.RaiseAndClear();
}

}  // namespace throng::GameLoading
