/*
 * Deactivates the object of the other collider on contact, for trigger overlaps and solid
 * collisions alike; nothing is destroyed here.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace throng {

/// Switches off whatever touches it.
class ObjectsCleanerTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.Object().SetActive(false); }
    void OnCollisionEnter(const Collision& collision) override { collision.Other->Object().SetActive(false); }
};

}  // namespace throng
