/*
 * Publishes the one object that stands for the running library or program, finds its file, name
 * and resources, and links it with child libraries. The constructor stores the object in
 * currentModule, where Find and Instance look it up until the destructor clears it. Initialize
 * must follow, since the default name and the resource file both derive from the path that it
 * finds. DLLLoaded hands a child our memory functions and lock, and RequestService is the way in
 * for calls by name.
 */
#include "base/module/YModule.h"

#include <atomic>

#include "base/core/GlobalLock.h"
#include "base/core/Guarded.h"
#include "base/module/LoadedLibrary.h"
#include "base/module/ParentRecord.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"

namespace ondrima {
namespace {

constinit std::atomic<YModule*> currentModule = nullptr;

YString ObtainMakerSubfolder(const YString& folderName, const char* operation) {
    const YString path =
        YFile::GetAbsolutePath(YFile::JoinPath(YFile::GetSystemPath(SystemPath::UserData), folderName));
    // The path is worked out before the guard, so an unknown user folder throws, while a folder
    // that cannot be created does not.
    Guarded(operation, [&] { YFile::CreatePath(path); });
    return path;
}

}  // namespace

YModule::YModule(ModuleImage moduleImage) : image(moduleImage) {
    if (!image.handle) image.handle = platform::GetProgramHandle();
    currentModule = this;
}

YModule::~YModule() {
    // A module created later may have taken the place, and its entry must survive the end of this
    // one.
    if (currentModule == this) currentModule = nullptr;
}

YModule* YModule::Find() {
    return currentModule;
}

YModule& YModule::Instance() {
    if (YModule* const found = Find()) return *found;
    throw YException(u"The module has not been created.");
}

void YModule::DLLLoaded(LoadedLibrary& library) {
    Guarded("YModule::DLLLoaded", [&] {
        library.CheckLoaded();
        void* const initialize = platform::FindExport(library.handle, kLibraryInitializeName);
        if (!initialize) return;
        // The values follow the order of ParentRecord's fields. nameFlags stays 0, so the child
        // reads the name as UTF-16.
        const ParentRecord record{&MemoryFunctions(), &GlobalLock(), library.name.Data(), library.name.Length()};
        library.childModule = reinterpret_cast<LibraryInitializeFunction>(initialize)(&record);
    });
}

void YModule::Initialize() {
    Guarded("YModule::Initialize", [&] {
        filePath = YFile::GetAbsolutePath(platform::GetLibraryPath(image.handle));
        LoadGlobalResources();
        if (name.IsEmpty()) name = YFile::GetFileNameWithoutExtension(filePath);
        // A failing embedded package does not end Initialize, because LoadGlobalResources has its
        // own guard; if nothing was loaded, the file is tried.
        if (resources.IsEmpty()) LoadResourcesBesideLibrary();
    });
}

int64_t YModule::RequestService(const char* service, YCallbackArguments& arguments) {
    const YString requested = service;
    if (EqualsNoCase(requested, u"YRegisterAllPlugins")) {
        RegisterAllPlugins(arguments[0].AsPointer<const char>());
        return 0;
    }
    // The first match wins, so a second service of the same name is not reached, nor is one named
    // like the built-in above.
    for (const ModuleServiceEntry& entry : services)
        if (EqualsNoCase(requested, YString(entry.name))) return entry.handler(*this, arguments);
    return -1;
}

YString YModule::GetDataPath(const YString& folderName) {
    return ObtainMakerSubfolder(folderName, "YModule::GetDataPath");
}

YString YModule::GetGlobalDataPath() {
    return ObtainMakerSubfolder(u"Data", "YModule::GetGlobalDataPath");
}

YString YModule::LoadDocumentation(const YString& key) const {
    return Guarded("YModule::LoadDocumentation", {}, [&] {
        const YString path = YFile::JoinPath(YFile::JoinPath(GetGlobalDataPath(), documentationName), key + u".txt");
        if (!YFile::Exists(path)) return YString();
        YStdFileStream file(path, FileMode::Read);
        return ReadStreamAsText(file, true);
    });
}

void YModule::LoadGlobalResources() {
    if (image.embeddedPackage.empty()) return;
    Guarded("YLoadGlobalResources", [&] {
        YMemoryStream package(image.embeddedPackage);
        LoadResourcePackageFromMemory(resources, package);
    });
}

void YModule::LoadResourcesBesideLibrary() {
    const YString path = YFile::ReplaceExtension(filePath, u"yrf");
    // Having no such file is normal. One that cannot be read throws into Initialize's guard, when
    // path and name are already set.
    if (!YFile::Exists(path)) return;
    YStdFileStream file(path, FileMode::Read);
    LoadResourcePackage(resources, file);
}

}  // namespace ondrima
