/*
 * Shares one window registry between a module and its children, and answers the services by which
 * other modules pass a registry or ask for styles. The pointer in registry is what everyone reads,
 * while ownRegistry is set only for a registry made here. A parent's DLLLoaded sends its pointer
 * through the configuration service, and the child's handler stores it.
 */
#include "base/module/YWindowsModule.h"

#include "base/core/Guarded.h"
#include "base/module/LoadedLibrary.h"

namespace ondrima {
namespace {

constexpr char kConfigurationService[] = "YWindowsConfiguration";

}  // namespace

YWindowsModule::~YWindowsModule() {
    CloseWindowRegistry();
}

void YWindowsModule::DLLLoaded(LoadedLibrary& library) {
    // The child's module must have been set up by this call before it can be asked for a service.
    YModule::DLLLoaded(library);
    if (!registry) return;
    Guarded("YWindowsModule::DLLLoaded", [&] {
        YCallbackArguments arguments(YCallbackArgument::Borrowed(registry.load()));
        library.RequestService(kConfigurationService, arguments);
    });
}

void YWindowsModule::Initialize() {
    YModule::Initialize();
    AddService(kConfigurationService, OnWindowsConfiguration);
    AddService("YWindowsCreateStyle", OnWindowsCreateStyle);
    AddService("YWindowsRegisterStyle", OnWindowsRegisterStyle);
}

void YWindowsModule::SetWindowRegistry(std::unique_ptr<YObject> created) {
    CloseWindowRegistry();
    ownRegistry = std::move(created);
    // Published last; between the closing and this line, readers get null.
    registry = ownRegistry.get();
}

void YWindowsModule::CloseWindowRegistry() {
    // In this order, because the registry's threads look it up until its destructor has stopped them.
    ownRegistry.reset();
    registry = nullptr;
}

int64_t YWindowsModule::OnWindowsConfiguration(YModule& module, YCallbackArguments& arguments) {
    // Only the pointer is kept. ownRegistry is untouched, so closing does not delete a parent's
    // registry.
    static_cast<YWindowsModule&>(module).registry = arguments[0].AsPointer<YObject>();
    return 0;
}

int64_t YWindowsModule::OnWindowsCreateStyle(YModule& module, YCallbackArguments& arguments) {
    const YString styleName = arguments[0].AsPointer<const char>();
    // The pointer travels as an integer. No style gives 0, which differs from the -1 of an unknown
    // service.
    return reinterpret_cast<int64_t>(static_cast<YWindowsModule&>(module).CreateStyle(styleName));
}

int64_t YWindowsModule::OnWindowsRegisterStyle(YModule& module, YCallbackArguments& arguments) {
    static_cast<YWindowsModule&>(module).RegisterStyle(arguments[0].AsInteger() != 0);
    return 0;
}

}  // namespace ondrima
