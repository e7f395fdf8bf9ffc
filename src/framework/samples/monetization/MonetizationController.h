#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"

namespace throng::Monetization::Example {

/// Starts the demonstration of the meta-game, and opens its features.
class MonetizationController : public SingletonMonoBehaviour<MonetizationController> {
public:
    void ShowIdleScreen();
    void ShowChestRoom();

private:
    void Start() override;
};

}  // namespace throng::Monetization::Example
