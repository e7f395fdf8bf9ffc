#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace throng {

/// Finds the contacts of a capsule with a box exactly. Bullet's general method is slower, and on a box as long as a
/// track it tilts the normals enough to make a standing crowd drift.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    /// For either order of the two shapes.
    struct Factory final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                        const btCollisionObjectWrapper* b);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(_manifold); }

private:
    btPersistentManifold* _manifold;  ///< The capsule is its first body.
};

}  // namespace throng
