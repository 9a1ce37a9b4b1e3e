/*
 * Shows help content in a modal window, with or without a button that asks for the HTML version.
 * The window generates nothing itself: the button only ends it with a modal value of its own,
 * which becomes the result for the caller to act on.
 */
#include "editor/help/HelpViewer.h"

#include "base/core/YException.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/YViewerWindow.h"

namespace ondrima {
namespace {

constexpr int kLeastWidth = 400;
// ShowHelpViewerWithBrowserButton compares the modal result with this, so no other button of the
// window may end it with the same value.
constexpr YModalValue kViewInBrowser = YModalValue::Yes;

constexpr char16_t kBrowserButtonHelp[] =
    u"<name>View in web browser button</name> generates the documentation as HTML and opens it in your web browser. "
    u"This has a few advantages. First, you can control the layout, the font sizes and so on, the way you are used to "
    u"in your browser. Second, you can read it offline, without the software open, on your phone for instance.";

class HelpWindow final : public YViewerWindow {
public:
    HelpWindow(const YContentDataRef& content, YControl* parent, const YString& title)
        : YViewerWindow(parent, u"help", content, title) {
        layoutHints.minClientSize.width = kLeastWidth;
        windowFlags.autoSaveState = false;
    }

    // Call this before ShowModal. It relies on the button row and its default button, which the
    // base class provides.
    void AddBrowserButton() {
        auto& button =
            buttonRow.layout->Add<YButton>(u"Generate", CreateTextContent(Translate(u"View in web browser")));
        button.modalValue = kViewInBrowser;
        button.SetHelp(Translate(kBrowserButtonHelp));
        buttonRow.layout->AddControl(*buttonRow.defaultButton);  // Ok moves to the end of the row.
    }

private:
    // Held as a member, so that it lasts exactly as long as the window.
    const OverrideCursorScope ownCursors{std::nullopt};
};

}  // namespace

void ShowHelpViewer(const YContentDataRef& content, YControl* parent, const YString& title) {
    // The temporary window lives to the end of the statement, and so through the whole modal run.
    HelpWindow(content, parent, title).ShowModal();
}

bool ShowHelpViewerWithBrowserButton(const YContentDataRef& content, YControl* parent, const YString& title) {
    HelpWindow window(content, parent, title);
    window.AddBrowserButton();
    // Every other way of ending the window gives false.
    return window.ShowModal() == kViewInBrowser;
}

}  // namespace ondrima
