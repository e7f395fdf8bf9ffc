/*
 * Puts the components, assets and data records of the effects folders into a type registry that
 * the caller passes in. The work is one set of types handed over as template arguments in two
 * calls, and nothing is kept here between calls. Each listed class must be declared by one of the
 * headers above, so a new type needs its include as well as its entry.
 */
#include "framework/effects/EffectsTypes.h"

#include "framework/effects/EffectSpawner.h"
#include "framework/effects/ParticleGroups.h"
#include "framework/effects/animation/AnimationEventHandlers.h"
#include "framework/effects/animation/AnimatorUtills.h"
#include "framework/effects/behaviours/AttachedGameObject.h"
#include "framework/effects/behaviours/BuildObjectsLinker.h"
#include "framework/effects/behaviours/MaterialCloner.h"
#include "framework/effects/behaviours/ObjectLifetime.h"
#include "framework/effects/behaviours/ResetableElements.h"
#include "framework/effects/behaviours/RigidbodyClamper.h"
#include "framework/effects/behaviours/RotatableGameObject.h"
#include "framework/effects/behaviours/SortingOrder.h"
#include "framework/effects/behaviours/TransformInterpolator.h"
#include "framework/effects/breakable/BreakableObject.h"
#include "framework/effects/clickable/CommonClickableGameElement.h"
#include "framework/effects/clickable/CommonClickableGameElementDragImplementation.h"
#include "framework/effects/clickable/CommonClickableGameElementsController.h"
#include "framework/effects/culling/CullingEntity.h"
#include "framework/effects/culling/CustomCullingGroup.h"
#include "framework/effects/models/BoundsContainer.h"
#include "framework/effects/models/PrefabLightmapBakeData.h"
#include "framework/effects/models/RagdollSkeletonConverter.h"
#include "framework/effects/models/SkinnedMeshRendererFixer.h"

namespace throng {

void RegisterEffectsTypes(TypeRegistry& types) {
    // The abstract bases ResetableElementBase and ColorResetableElement are not listed, since they
    // leave Reset unimplemented; the two final records that implement it are.
    // AnimationEventHandler stands beside the handlers derived from it, as it is concrete: its
    // EventHandled has an empty body.
    types.Add<EffectSpawner, ScriptableEffectSpawner, ParticleContainer, Effect, CompleteParticles,
              StateMachineCustomBehaviour, AnimationEventHandler, AnimationEffectEventHandler,
              AnimationKeysEventHandler, AnimationSoundsEventHandler, AnimationGroupEventHandler, AttachedGameObject,
              RotatableGameObject, TransformInterpolator, RigidbodyClamper, SortingOrder, MaterialCloner,
              AutoDestroyGameObject, DontDestroyGameObject, BuildObjectsLinker, ImageColorResetableElement,
              ScaleResetableElement, SkinnedMeshRendererFixer, RagdollSkeletonConverter, BoundsContainer,
              PrefabLightmapBakeData, BreakableObjects::BreakableObject>();
    // The culling and clickable types go in through a call of their own, and no type appears in
    // both lists.
    types.Add<GoCullingEntity, RendererCullingEntity, DynamicCustomCullingGroup, StaticCustomCullingGroup,
              CommonClickableGameElement, CommonClickableGameElementClickImplementation,
              CommonClickableGameElementDragImplementation, CommonClickableGameElementsController>();
}

}  // namespace throng
