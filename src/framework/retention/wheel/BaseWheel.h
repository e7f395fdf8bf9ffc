#pragma once

#include "engine/scene/Objects.h"
#include "framework/retention/wheel/WheelSpinner.h"

namespace throng::WheelOfFortune {

/// One slice of a wheel. Its template is drawn from the centre, anticlockwise from the +X axis.
template <std::derived_from<BaseWheelSliceConfiguration> T>
class BaseWheelSlice : public Component {
public:
    virtual void Initialize(const T& configuration, int index) = 0;
};

/// A prize wheel of slices T, set up by the asset TU whose slices are TC. A subclass pays in OnStoppedOnIndex.
template <class T, class TU, class TC>
    requires std::derived_from<T, BaseWheelSlice<TC>> && std::derived_from<TU, BaseWheelConfiguration<TC>>
class BaseWheel : public WheelSpinner {
public:
    void Describe(Fields& fields) override {
        WheelSpinner::Describe(fields);
        fields("sliceTemplate", _sliceTemplate);
        fields("configuration", _configuration);
    }

    const std::vector<Ref<T>>& WheelSlices() const { return _wheelSlices; }

protected:
    const TU& Configuration() const { return *_configuration; }

private:
    const WheelSpinConfiguration& SpinConfiguration() const final { return *_configuration; }

    void BuildSlices() final {
        for (const Ref<T>& slice : std::exchange(_wheelSlices, {}))
            Destroy(slice->Object());
        for (int index = 0; index < _configuration->slicesCount; ++index) {
            const Ref<T> slice = Instantiate(_sliceTemplate, Object());
            PlaceSlice(slice->Object(), index);
            slice->Initialize(_configuration->sliceConfigurations.at(index), index);
            _wheelSlices.push_back(slice);
        }
    }

    Ref<T> _sliceTemplate;
    Ref<TU> _configuration;
    std::vector<Ref<T>> _wheelSlices;
};

}  // namespace throng::WheelOfFortune
