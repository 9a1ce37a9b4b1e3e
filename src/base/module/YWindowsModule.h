#pragma once

#include <atomic>
#include <memory>

#include "base/module/YModule.h"

namespace ondrima {

/// A module that can show windows. All such modules in a process share one window registry, which the module that made
/// it owns. The registry and the styles are the GUI's classes, and mere objects here.
class YWindowsModule : public YModule {
public:
    using YModule::YModule;
    ~YWindowsModule() override;

    /// Also gives the child our window registry, if there is one.
    void DLLLoaded(LoadedLibrary& library) override;
    /// Also registers the services "YWindowsConfiguration", "YWindowsCreateStyle" and "YWindowsRegisterStyle".
    void Initialize() override;

    /// For libraries that bring a style to their parent. This one brings none.
    virtual YObject* CreateStyle(const YString&) { return nullptr; }
    virtual void RegisterStyle(bool) {}

    /// The registry in use: our own or a parent's. Null until the first editor opens. Any thread.
    YObject* GetWindowRegistry() const { return registry; }
    /// Uses `created` from now on, and deletes it at shut-down.
    void SetWindowRegistry(std::unique_ptr<YObject> created);
    /// Deletes our own registry, which stops its threads, and lets go of a parent's.
    void CloseWindowRegistry();

private:
    static int64_t OnWindowsConfiguration(YModule& module, YCallbackArguments& arguments);
    static int64_t OnWindowsCreateStyle(YModule& module, YCallbackArguments& arguments);
    static int64_t OnWindowsRegisterStyle(YModule& module, YCallbackArguments& arguments);

    std::atomic<YObject*> registry = nullptr;
    std::unique_ptr<YObject> ownRegistry;
};

}  // namespace ondrima
