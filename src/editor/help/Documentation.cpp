#include "editor/help/Documentation.h"

#include <set>
#include <string>

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/module/YWindowsModule.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "editor/help/ControlSections.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

constexpr int kNumberedFileCount = 9;

/// The bytes around the generated sections. Much of them comes from files that the manual's writers keep.
struct DocumentFrame {
    std::string opening;   ///< Up to the controls.
    std::string appendix;  ///< Between the controls and the chapter about their kinds.
    std::string closing;
};

/// Empty if there is no such file.
std::string BytesOfFile(const YString& path) {
    if (!YFile::Exists(path)) return {};
    YStdFileStream file(path, FileMode::Read);
    const std::vector<std::uint8_t> bytes = ReadAllBytes(file);
    return {bytes.begin(), bytes.end()};
}

DocumentFrame LoadFrame(const YControl& control, const YString& productName) {
    const YModule& module = YWindows::Instance().GetModule();
    const auto lineOf = [&](const YString& key) { return module.LoadDocumentation(key).ToUTF8() + '\n'; };

    DocumentFrame frame;
    // An XML declaration is only one as the very first thing in a document; a browser that reads the page as HTML
    // passes over it there as well.
    frame.opening = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                    "<head>\n<meta charset=\"utf-8\">\n";
    frame.opening += "<title>" + productName.ToUTF8() + "</title>\n" + lineOf(u"DTAGS");
    frame.opening += "<link rel=\"stylesheet\" href=\"styles.css\" type=\"text/css\" />\n</head>\n<body>\n";
    frame.opening += BytesOfFile(u"C:/GENDOC_INTRO.txt") + lineOf(u"DBEGIN");
    if (control.flags.editorWindow) frame.opening += lineOf(u"DBEGINMAIN");

    for (const YString& path : module.ExtraDocumentationFiles()) frame.appendix += BytesOfFile(path);
    for (int number = 1; number <= kNumberedFileCount; ++number)
        frame.appendix += BytesOfFile(Format(u"C:/GENDOC_{0}.txt", number));

    frame.closing = lineOf(u"DEND") + BytesOfFile(u"C:/GENDOC_OUTRO.txt") + "</body>\n";
    return frame;
}

/// Whether a path within the images folder can be that of a picture of ours. One that leads elsewhere cannot.
bool IsPicturePath(const YString& path) {
    const YString subfolder = YString(kControlsFolder) + u'/';
    const YString name = path.StartsWith(subfolder) ? path.SubString(subfolder.Length()) : path;
    return name.EndsWith(u".png") && name.View().find_first_of(u"/\\:") == std::u16string_view::npos;
}

/// The paths, within the images folder, of the pictures that a piece of HTML shows.
std::set<YString> PicturesIn(std::string_view html) {
    const std::string opening = "<img src=\"" + YString(kImagesFolder).ToUTF8() + '/';
    std::set<YString> pictures;
    for (std::size_t tag = html.find(opening); tag != html.npos; tag = html.find(opening)) {
        html.remove_prefix(tag + opening.size());
        const YString path = YString::FromUTF8(html.substr(0, html.find('"')));
        if (IsPicturePath(path)) pictures.insert(path);
    }
    return pictures;
}

/// Those of the document that is about to be replaced. What the frame shows is its writers' own, and is not made anew.
std::set<YString> FindStalePictures(const YString& document, const DocumentFrame& frame) {
    std::set<YString> stale;
    Guarded("FindStalePictures", [&] { stale = PicturesIn(BytesOfFile(document)); });
    for (const YString& picture : PicturesIn(frame.opening + frame.appendix + frame.closing)) stale.erase(picture);
    return stale;
}

/// A picture that stays only costs a new one its plain name, and a missing folder is reported with the first picture.
void PrepareImagesFolder(const YString& folder, const std::set<YString>& stalePictures) {
    for (const YString& picture : stalePictures)
        Guarded("PrepareImagesFolder", [&] { YFile::Delete(YFile::JoinPath(folder, picture)); });
    Guarded("PrepareImagesFolder", [&] { YFile::CreatePath(folder); });
}

void WriteBytes(YStream& stream, const std::string& bytes) {
    stream.Write(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void GenerateControlDocumentation(YControl& control, const YString& path, const YString& productName) {
    const DocumentFrame frame = LoadFrame(control, productName);
    const std::set<YString> stalePictures = FindStalePictures(path, frame);
    YStdFileStream document(path, FileMode::Create);
    const YString imagesFolder = YFile::JoinPath(ExtractFileDirectory(path), kImagesFolder);
    PrepareImagesFolder(imagesFolder, stalePictures);

    ControlSections sections(control.GetWindow(), document, imagesFolder, productName);
    WriteBytes(document, frame.opening);
    sections.WriteControlDocumentation(control);
    WriteBytes(document, frame.appendix);
    sections.WriteControlSpecification();
    WriteBytes(document, frame.closing);
    document.Close();
}

}  // namespace ondrima
