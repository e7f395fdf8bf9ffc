#pragma once

#include "engine/data/Fields.h"
#include "framework/core/time/Timer.h"

namespace throng {

class Image;
class TextUniversal;

/// Shows how much of a running fever is left.
class FeverModeActivationUiImpl : public Tracked, public Describable {
public:
    /// Refreshes now and at every tick of the timer.
    virtual void Initialize(CustomUpdate::Timer& timer);
    virtual void Dispose();
    virtual void Refresh() = 0;

protected:
    const CustomUpdate::Timer& FeverTimer() const { return *_timer; }

private:
    Ref<CustomUpdate::Timer> _timer;
};

/// Shows nothing.
class FeverModeActivationUiNone : public FeverModeActivationUiImpl {
public:
    void Refresh() override {}
};

/// Shows a bar that empties or fills.
class FeverModeActivationUiBar : public FeverModeActivationUiImpl {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    bool _from1To0 = true;
    Ref<Image> _barImage;
};

/// Shows the seconds that are left.
class FeverModeActivationUiTimeLeft : public FeverModeActivationUiImpl {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    Ref<TextUniversal> _text;
    std::string _numberFormat = "F2";
    std::string _textFormat = "{0}";
};

}  // namespace throng
