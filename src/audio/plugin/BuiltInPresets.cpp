/*
 * Keeps one XML tree of presets and hands out pointers to its "preset" children. Both loads parse
 * into a local item and move it into `document` as the last step, so an exception on the way
 * leaves the earlier tree standing.
 */
#include "audio/plugin/BuiltInPresets.h"

#include "base/core/Guarded.h"
#include "base/core/YLock.h"
#include "base/module/YModule.h"
#include "base/streams/YFile.h"
#include "base/text/XmlDocument.h"

namespace ondrima {

void BuiltInPresets::LoadFromResources() {
    Guarded("YAudioPlugin::YAudioPlugin", [&] {
        // A resource has one read position, and a host may make instances on several threads.
        static YLock resourceLock;
        const YLocker locker(resourceLock);
        YXmlItem loaded;
        LoadXmlFromStream(loaded, YModule::Instance().Resources().FindItem(u"ypresets").OpenStream());
        document = std::move(loaded);
    });
}

void BuiltInPresets::LoadPresetsDocument(const YString& path) {
    Guarded("YAudioPlugin::LoadPresetsDocument", [&] {
        // No file at `path` is no error: the presets loaded before stay in use.
        if (!YFile::Exists(path)) return;
        YXmlItem loaded;
        LoadXmlFile(loaded, path, XmlKind::PresetsFile);
        document = std::move(loaded);
    });
}

std::vector<const YXmlItem*> BuiltInPresets::GetPresetItems() const {
    std::vector<const YXmlItem*> items;
    for (const YXmlItem& preset : document.SubItems(u"preset")) items.push_back(&preset);
    return items;
}

}  // namespace ondrima
