#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace throng {

class PhysicsMaterial;
class Rigidbody;
struct ColliderProxy;

/// A volume that bodies bump into or, as a trigger, pass through. It is a part of the nearest Rigidbody at or above its
/// object, and without one a part of the scenery. Either way it follows its object's pose, scale and layer.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Ref<PhysicsMaterial> GetMaterial() const { return _material; }
    void SetMaterial(Ref<PhysicsMaterial> material) { _material = material; }

    int Layer() const { return Object().Layer(); }
    Ref<Rigidbody> AttachedRigidbody() const;

    // These are valid at any time, also while the collider is off.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    virtual Bounds LocalBounds() const = 0;

    /// Takes the place and, as nearly as its form allows, the size of a box in the object's space.
    virtual void FitInto(const Bounds& localBounds) = 0;

protected:
    void OnShapeChanged();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    void OnPoseChanged() override;
    void Reattach();

    Vector3 _center;
    Ref<PhysicsMaterial> _material;
    bool _isTrigger = false;
    ColliderProxy* _proxy = nullptr;  ///< Set while the collider is in the world, which owns it.
};

/// A collider in the form of a box.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    Shape WorldShape() const override;
    Bounds LocalBounds() const override;
    void FitInto(const Bounds& localBounds) override;

private:
    Vector3 _size{1};
};

/// A collider in the form of a ball; it grows with the largest axis of its object's scale.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Shape WorldShape() const override;
    Bounds LocalBounds() const override;
    void FitInto(const Bounds& localBounds) override;

private:
    float _radius = 0.5f;
};

enum class CapsuleDirection { X, Y, Z };

/// A collider in the form of a pill.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Includes the round ends.
    float Height() const { return _height; }
    void SetHeight(float height);

    Shape WorldShape() const override;
    Bounds LocalBounds() const override;
    void FitInto(const Bounds& localBounds) override;

private:
    float _radius = 0.5f;
    float _height = 2;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace throng
