#pragma once

namespace throng {

struct CommonLevelFinishInfo;

/// A part of a level that the level tells of its start and its end.
class ILevelComponent {
public:
    virtual ~ILevelComponent() = default;
    virtual void StartLevel() = 0;
    virtual void FinishLevel(const CommonLevelFinishInfo& info) = 0;
};

}  // namespace throng
