/*
 * Finds style packages and attaches them to a style, from a file or from a module's resources.
 * LoadStyleDefinition ties these together: it tries the embedded package first, then two folders,
 * and throws when none of them has one.
 */
#include "gui/styles/StyleFiles.h"

#include "base/core/YException.h"
#include "base/module/YModule.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

constexpr const char16_t* kStyleExtension = u"yrf";
constexpr const char16_t* kFallbackStyle = u"ystyle";

}  // namespace

YString GetStyleFilePath(const YString& folder, const YString& styleName) {
    return YFile::JoinPath(folder, YFile::AppendExtension(styleName, kStyleExtension));
}

YStringList ListStyleFiles(const YString& folder) {
    YStringList names;
    const YFileFilterList filter{{.description = {}, .patterns = {kStyleExtension}}};
    if (YFile::DirectoryExists(folder))
        YFile::ListFiles(folder, folder, {.files = true, .filter = &filter}, false, names);
    return names;
}

void AttachStyleFile(YStyle& style, const YString& path) {
    YStdFileStream file(path, FileMode::Read);
    style.AttachResources(file);
}

bool AttachEmbeddedStyle(YStyle& style, YModule& module) {
    try {
        // Both a missing resource and a package that is refused arrive here as a YException and
        // give false, so the caller can go on to the files.
        style.AttachResources(module.Resources().FindItem(kFallbackStyle).OpenStream());
        return true;
    } catch (const YException&) {
        return false;
    }
}

void LoadStyleDefinition(YStyle& style, YModule& module) {
    if (AttachEmbeddedStyle(style, module)) return;
    for (const YString& folder : {ExtractFileDirectory(module.GetFilePath()), YFile::GetCurrentDirectory()}) {
        const YString path = GetStyleFilePath(folder, kFallbackStyle);
        // The first file that exists settles the search. If it cannot be read, the exception goes
        // to the caller and the next folder is not tried.
        if (YFile::Exists(path)) return AttachStyleFile(style, path);
    }
    throw YException(Translate(u"No style definition has been found."));
}

}  // namespace ondrima
