#pragma once

#include "base/module/YWindowsModule.h"
#include "support/common/FakeDesktop.h"

namespace ondrima {

/// While it lives, there is a started module named "Ondrima" whose data folders are temporary.
class TestModule : public YWindowsModule {
public:
    explicit TestModule(ModuleImage image = {}) : YWindowsModule(image) {
        SetName(u"Ondrima");
        SetDocumentationName(u"DocEffects");
        YWindowsModule::Initialize();
    }

    // The registry may save settings as it goes, which must not reach the real folders.
    ~TestModule() override { CloseWindowRegistry(); }

    FakeDesktop desktop;
};

}  // namespace ondrima
