/*
 * Looks up the screen of the class named in the data and shows it as soon as the component starts.
 */
#include "framework/samples/meters/MeterSample.h"

#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void MeterSample::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("screen", _screen);
}

void MeterSample::Start() {
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    screens->ShowScreen(screens->GetScreenByType(_screen));
}

}  // namespace throng
