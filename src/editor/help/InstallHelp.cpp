/*
 * Connects the registry's three help callbacks to the code that does the work: showing help,
 * writing the documentation and saving a screenshot. The last two run inside ShowingFailure with
 * the control concerned, so that an exception on the way is reported there.
 */
#include "editor/help/InstallHelp.h"

#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "editor/help/ControlHelp.h"
#include "editor/help/Documentation.h"
#include "editor/help/DocumentationPictures.h"
#include "editor/help/HelpFileNames.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/AskForFile.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {
namespace {

// The numbers run from 00 to 99, which fits the two digits of the file name.
constexpr int kScreenshotCount = 100;

void AskAndGenerateDocumentation(YControl& subject, const YString& productName) {
    // The subject may be destroyed while the file dialog is open, so it is held by a reference
    // that can be tested afterwards.
    const ControlRef control(&subject);
    ShowingFailure(subject, [&] {
        const FileRequest request{u"generatedocumentation", Translate(u"Generate documentation"),
                                  Translate(u"HTM files"), u"htm"};
        const std::optional<YString> path = AskFileToSave(request, nullptr);
        // Without a chosen path, or once the control is gone, nothing is written.
        if (path && control) GenerateControlDocumentation(*control, *path, productName);
    });
}

// With "Ondrima00.png" and "Ondrima01.png" present, the result is the path of "Ondrima02.png". The
// file is not created here.
YString FindFreeScreenshotPath(const YString& name) {
    YString path;
    for (int number = 0; number < kScreenshotCount; ++number) {
        path = YFile::JoinPath(u"C:/", name + YString::FromInteger(number, 10, 2) + u".png");
        if (!YFile::Exists(path)) return path;
    }
    // By now the path is the last one tried, number 99, and the error names that one.
    ThrowFileOpenError(path, FileMode::Create);
}

void SaveWindowScreenshot(YControl& control, const YString& productName) {
    ShowingFailure(control, [&] {
        // A scope, so the cursor is also given back when taking or saving the picture throws.
        const OverrideCursorScope busy(YStdCursor::Wait);
        const YBitmap image = YWindows::Instance().GetWindowSystem().GetWindowImage(control.GetWindow());
        SavePNGFile(image, FindFreeScreenshotPath(WithoutMakerName(productName)));
    });
}

}  // namespace

void InstallHelp(YWindows& registry, const YString& productName) {
    // Each callback keeps its own copy of the product name, because it runs long after this
    // function has returned and the caller's string may be gone.
    registry.showControlHelp = [productName](YHelpRequest request, YControl& subject) {
        ShowControlHelp(request, subject, productName);
    };
    registry.generateDocumentation = [productName](YControl& control) {
        AskAndGenerateDocumentation(control, productName);
    };
    registry.saveWindowScreenshot = [productName](YControl& control) { SaveWindowScreenshot(control, productName); };
}

}  // namespace ondrima
