#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace throng {

namespace GameLoading {

/// A start-up step: one piece of the game's initialisation, which begins when the steps it waits for have finished.
class GameInitializeEntityBase : public Asset {
public:
    /// Raised once, when the step finishes, and then cleared.
    Event<GameInitializeEntityBase&> OnLoaded;

    void Describe(Fields& fields) override;

    /// The step's share of the progress bar.
    float Weight() const { return _weight; }
    /// Real seconds from Load to the finish.
    float LoadingTime() const { return _loadingTime; }
    /// The step's name in the loading report.
    virtual std::string LoadingInfo() const { return _reportName; }
    virtual std::string ToString() const;

    /// A step that has nothing to wait for may finish inside this call.
    Task<> TryLoad();

protected:
    /// The step's work. An override ends with `co_await GameInitializeEntityBase::Load()`, which finishes the step.
    virtual Task<> Load();

private:
    void StartLoading();
    void FinishLoading();

    float _weight = 1;
    std::string _reportName;
    std::vector<Ref<GameInitializeEntityBase>> _awaitEntities;
    double _startLoadingTime = 0;
    float _loadingTime = 0;
    Signal _entityTask;
};

/// An ordered list of start-up steps.
class GameInitializeSettings : public Asset {
public:
    std::vector<Ref<GameInitializeEntityBase>> InitializeEntities;

    void Describe(Fields& fields) override;
};

}  // namespace GameLoading

}  // namespace throng
