#include "framework/demo/DemoTypes.h"

#include "framework/demo/playground/Playground.h"

namespace throng {

void RegisterDemoTypes(TypeRegistry& types) {
    types.Add<Playground, PlaygroundLevel, PlaygroundScreen>();
}

}  // namespace throng
