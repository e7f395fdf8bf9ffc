#include "framework/samples/FrameworkSamplesTypes.h"

#include "framework/samples/SampleButtons.h"
#include "framework/samples/SampleScreens.h"

namespace throng {

void RegisterFrameworkSamplesTypes(TypeRegistry& types) {
    types.Add<SampleHomeScreen, SampleListScreen, SamplePopup, SampleScreensStarter, SampleScreenButton,
              SampleToastButton, SampleBlockButton>();
}

}  // namespace throng
