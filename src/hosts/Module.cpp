#include "hosts/Module.h"

#include "gui/skin/EmbeddedPackage.h"

namespace ondrima {

Module::Module(platform::LibraryHandle library)
    : YWindowsModule({.handle = library, .embeddedPackage = EmbeddedPackage()}) {}

Module::~Module() {
    // Windows and their threads use the services among our members, so they go first.
    CloseWindowRegistry();
}

void Module::Initialize() {
    SetDocumentationName(u"DocEffects");
    YWindowsModule::Initialize();
    AddExtraDocumentationFile(u"C:/GENDOC_MIDI.txt");
}

}  // namespace ondrima
