#include "framework/idle/IdleCardsTypes.h"

#include "framework/idle/IdleConfig.h"

namespace throng {

void RegisterIdleCardsTypes(TypeRegistry& types) {
    types.Add<IdleConfig>();
}

}  // namespace throng
