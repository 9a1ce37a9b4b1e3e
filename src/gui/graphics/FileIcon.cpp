/*
 * Finds an image for a path by trying sources in order of preference: for an existing folder a PNG
 * in it or in a folder above it, then the shell's icon. A PNG that is missing or cannot be loaded
 * is passed over, and the search goes on with the next folder up.
 */
#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/graphics/SystemSurface.h"

namespace ondrima {
namespace {

constexpr int kLargestSmallIcon = 24;

/// False, with `bitmap` unchanged, if the file is missing or broken.
bool TryLoadPNG(const YString& path, YBitmap& bitmap) {
    try {
        if (!YFile::Exists(path)) return false;
        YStdFileStream file(path, FileMode::Read);
        // LoadPNG frees its bitmap before it reads, so it gets a separate one, and the caller's is
        // replaced only after success.
        YBitmap image;
        LoadPNG(image, file);
        bitmap = std::move(image);
        return true;
    } catch (const YException&) {
        return false;
    }
}

bool LoadDirectoryImage(YString folder, YBitmap& bitmap) {
    for (; !folder.IsEmpty(); folder = ExtractFileDirectory(folder))
        if (TryLoadPNG(YFile::JoinPath(folder, u".directoryicon"), bitmap)) return true;
    return false;
}

}  // namespace

void LoadFileIconBitmap(const YString& path, YBitmap& bitmap, int size) {
    const bool isFolder = YFile::IsDirectory(path);
    if (isFolder && YFile::DirectoryExists(path) && LoadDirectoryImage(path, bitmap)) return;

    YString shellPath = isFolder ? path + u'/' : path;
    shellPath.ReplaceChar(u'/', u"\\");
    // Size 24 still takes the small icon, and 25 the large one.
    LoadShellIcon(shellPath, size <= kLargestSmallIcon ? ShellIconSize::Small : ShellIconSize::Large, bitmap);
}

}  // namespace ondrima
