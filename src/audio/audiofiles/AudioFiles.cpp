/*
 * Turns a path into decoded samples by choosing one of five readers. A known extension settles the
 * choice, and that reader's exception goes to the caller with no second attempt; an unknown one
 * leads through the readers in turn. Both ways end in the same test for frames.
 */
#include "audio/audiofiles/AudioFiles.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"

namespace ondrima {
namespace {

using Reader = void (*)(YAudioFileData&, YStream&);

Reader ReaderFor(const YString& extension) {
    if (EqualsNoCase(extension, u"mp3")) return LoadMPEGAudio;
    if (EqualsNoCase(extension, u"flac")) return LoadFLAC;
    if (EqualsNoCase(extension, u"wav")) return LoadWAV;
    if (EqualsNoCase(extension.SubString(0, 3), u"aif")) return LoadAIFF;
    if (EqualsNoCase(extension, u"yaf")) return LoadYAF;
    return nullptr;
}

void OpenFile(Reader read, YAudioFileData& record, const YString& path) {
    // A fresh stream for each attempt puts the next reader back at the start of the file.
    YStdFileStream file(path, FileMode::Read);
    read(record, file);
}

void TryEveryReader(YAudioFileData& record, const YString& path) {
    // MPEG comes last: it passes over stray bytes, so it is the least strict.
    for (const Reader read : {LoadWAV, LoadAIFF, LoadYAF, LoadFLAC, LoadMPEGAudio}) {
        try {
            return OpenFile(read, record, path);
        } catch (const YException&) {
            // Not this format.
        }
    }
    throw YException(Format(Translate("Unknown audio format {0}."), path));
}

}  // namespace

void LoadAudioFile(YAudioFileData& record, const YString& path) {
    if (const Reader read = ReaderFor(YFile::GetExtension(path)))
        OpenFile(read, record, path);
    else
        TryEveryReader(record, path);
    if (record.FrameCount() < 1) throw YException("Empty audio file.");
}

}  // namespace ondrima
