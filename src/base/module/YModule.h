#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/YCallbackArgument.h"
#include "base/core/YObject.h"
#include "base/core/YString.h"
#include "base/core/YStringList.h"
#include "base/platform/Library.h"
#include "base/text/YResourcePackage.h"

namespace ondrima {

class LoadedLibrary;

/// The library that a module stands for.
struct ModuleImage {
    /// Null stands for the program.
    platform::LibraryHandle handle = nullptr;
    /// The resource package among the library's data, if it has one. It is read in place.
    std::span<const uint8_t> embeddedPackage;
};

/// The library as an object: its names, resources, data folders and the services that it offers to other modules of the
/// framework. There is one at a time. Only start-up and shut-down change it; in between any thread may read it.
class YModule : public YObject {
public:
    /// Becomes the library's module for as long as it lives.
    explicit YModule(ModuleImage image = {});
    YModule(const YModule&) = delete;
    YModule& operator=(const YModule&) = delete;
    ~YModule() override;

    /// The library's module; null before start-up and after shut-down.
    static YModule* Find();
    /// The same for code that cannot do without; throws if there is none.
    static YModule& Instance();

    /// Gives a child library our memory functions and library-wide lock, and keeps its module in `library`. Never
    /// throws.
    virtual void DLLLoaded(LoadedLibrary& library);
    /// Finds the library's file and name and loads the resources: the embedded package, or else the file
    /// "<library>.yrf". Never throws; a failure leaves the later steps undone.
    virtual void Initialize();
    /// The service "YRegisterAllPlugins". This library has none to register.
    virtual void RegisterAllPlugins(const YString&) {}

    /// Calls the service of that name, in any case, on the caller's thread. Its result, or -1 if there is none.
    int64_t RequestService(const char* service, YCallbackArguments& arguments);

    platform::LibraryHandle GetHandle() const { return image.handle; }
    /// The library's absolute file name.
    const YString& GetFilePath() const { return filePath; }
    void SetFilePath(YString path) { filePath = std::move(path); }
    /// Names the data folder. Unless it is set before Initialize, it is the file name without its extension.
    const YString& GetName() const { return name; }
    void SetName(YString newName) { name = std::move(newName); }
    YResourcePackage& Resources() { return resources; }

    // Folders in the maker's folder. Each is created if it is missing; if it cannot be, the path comes back all the
    // same, and whoever uses it reports the failure. They throw only if the system does not know the user's folder.

    static YString GetDataPath(const YString& folderName);
    YString GetModuleDataPath() const { return GetDataPath(name); }
    /// "Data", which all the maker's products share.
    static YString GetGlobalDataPath();

    /// Names the folder of help texts in the global data folder.
    const YString& GetDocumentationName() const { return documentationName; }
    /// The text of the file "<key>.txt" there; empty if it is missing or cannot be read.
    YString LoadDocumentation(const YString& key) const;
    /// Files that the generated documentation includes after the controls.
    const YStringList& ExtraDocumentationFiles() const { return extraDocumentationFiles; }

protected:
    using ServiceHandler = int64_t (*)(YModule& module, YCallbackArguments& arguments);

    /// `service` must outlive the module.
    void AddService(const char* service, ServiceHandler handler) { services.push_back({service, handler}); }
    void SetDocumentationName(YString folderName) { documentationName = std::move(folderName); }
    void AddExtraDocumentationFile(const YString& path) { extraDocumentationFiles.Add(path); }

private:
    struct ModuleServiceEntry {
        const char* name;
        ServiceHandler handler;
    };

    void LoadGlobalResources();
    void LoadResourcesBesideLibrary();

    ModuleImage image;
    YString filePath;
    YString name;
    YResourcePackage resources;
    std::vector<ModuleServiceEntry> services;
    YString documentationName = u"Doc";
    YStringList extraDocumentationFiles;
};

}  // namespace ondrima
