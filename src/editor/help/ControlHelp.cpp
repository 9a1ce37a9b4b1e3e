/*
 * Composes the help for a control as STML and shows it in the help viewer, from where it can lead
 * on to generated HTML documentation. ShowControlHelp first finds the control that answers for the
 * subject, then ComposeControlHelp gathers the usage records from the subject up to that control.
 * The text has up to two parts: the meaning, with the help of inner controls, and the general
 * usage. An empty text means that there is no help, and the request then decides whether the user
 * is told.
 */
#include "editor/help/ControlHelp.h"

#include "base/core/StringFormatter.h"
#include "base/module/YWindowsModule.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"
#include "editor/help/Documentation.h"
#include "editor/help/HelpFileNames.h"
#include "editor/help/HelpViewer.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/ShowingFailure.h"

namespace ondrima {
namespace {

/// Gives the tags of the help texts their look.
constexpr char16_t kHelpHeader[] = u"<tagset name=\"name\"><b><cred></tagset>"
                                   u"<tagset name=\"shortcut\"><p><cgreen></tagset>"
                                   u"<tagset name=\"shortcutnop\"><cgreen></tagset>"
                                   u"<tagset name=\"control\"><cgreen></tagset>"
                                   u"<tagset name=\"value\"><cgreen></tagset>"
                                   u"<tagset name=\"reference\"><cred><i></tagset>"
                                   u"<tagset name=\"symbol\"><cgreen></tagset>"
                                   u"<tagset name=\"example\"><i></tagset>"
                                   u"<tagset name=\"range\"><cgreen></tagset>";

/// An empty line, after which the text is justified.
constexpr char16_t kSeparator[] = u"<justify><s/></justify>";

constexpr char16_t kKeyHint[] =
    u"Move the mouse pointer over a control and press F1 to get detailed information about it. If another application "
    u"captures the F1 key, try Ctrl+F1, Shift+F1 or another combination.";

YString Heading(const YString& title) {
    return u"<center invert=1 singleline=1><l2>" + Translate(title) + u"</l2></center>";
}

// The separator goes in front, so that pieces can simply be joined. Without an info attribute
// there is no separator either.
YString OwnHelpIn(const YXmlItem& usage) {
    const YString* info = usage.FindAttribute(u"info");
    return info ? kSeparator + *info : YString();
}

// The hint about F1 is added only if inner controls or caption buttons have contributed help.
YString DescribeMeaning(const YXmlItem& usage, const YControl& helpControl) {
    const YString inner = CollectControlInfoHelp(helpControl);
    if (inner.IsEmpty()) return OwnHelpIn(usage);
    return OwnHelpIn(usage) + inner + u"<p/><p><i><cgreen>" + Translate(kKeyHint) + u"</cgreen></i></p>";
}

YString DescribeUsage(const YXmlItem& usage) {
    if (!usage.FindAttribute(u"control") && !usage.FindSubItem(u"controlitem")) return {};
    YString text = Heading(u"General control usage") + u"<tr><td><justify></justify>";
    text += usage.GetAttributeDefault(u"control");
    for (const YXmlItem& gesture : usage.SubItems(u"controlitem")) text += Format(u"<li>{0}</li>", gesture.GetText());
    return text + u"</td></tr>";
}

// For a name X the page is X_documentation.htm in the folder X below Documentations, which lies
// beside the data folder. The folder is created first, as the page is generated into it, and the
// page is generated anew at each call.
void OpenDocumentation(YControl& control, const YString& productName) {
    const YString name = ToFileName(WithoutMakerName(control.GetId()));
    const YString dataFolder = YWindows::Instance().GetModule().GetModuleDataPath();
    const YString folder = YFile::JoinPath(MakeSiblingPath(dataFolder, u"Documentations"), name);
    YFile::CreatePath(folder);
    const YString path = YFile::JoinPath(folder, name + u"_documentation.htm");
    GenerateControlDocumentation(control, path, productName);
    YFile::ExecuteWWW(path);
}

}  // namespace

// A child contributes its own help and is not searched further, unless it is marked
// helpThroughContent. Then its content is collected in its place, which gives nothing if that
// child does not collect inner help itself. Hidden or undocumented children are left out with all
// that is in them.
YString CollectControlInfoHelp(const YControl& control) {
    YString text;
    if (!control.flags.collectsInnerHelp) return text;
    for (const auto& button : control.GetAddedCaptionButtons())
        if (button->flags.visible && !button->help.IsEmpty()) text += kSeparator + button->help;
    for (const YControl* child : control.GetChildren()) {
        if (!child->IsVisible() || !child->flags.documented) continue;
        if (child->flags.helpThroughContent) {
            text += CollectControlInfoHelp(*child);
        } else {
            // A fresh record for each child, so that nothing from a sibling is left in it.
            YXmlItem usage;
            child->GetUsageHelp(usage);
            text += OwnHelpIn(usage);
        }
    }
    return text;
}

// Stops at a window at the latest, whatever its flag says, so the search never goes on to the
// parent of a window.
YControl& FindHelpControl(YControl& subject) {
    YControl* control = &subject;
    while (!control->IsWindow() && control->flags.useParentHelp) control = control->GetParent();
    return *control;
}

YString ComposeControlHelp(YControl& subject) {
    const YControl& helpControl = FindHelpControl(subject);
    YXmlItem record;
    // All controls from the subject up to and including helpControl write into the same record, so
    // the help control's usage is there even if the subject is deep inside it.
    for (const YControl* control = &subject; control != helpControl.GetParent(); control = control->GetParent())
        control->GetUsageHelp(record);

    const YString meaning = DescribeMeaning(record, helpControl);
    const YString usage = DescribeUsage(record);
    if (meaning.IsEmpty() && usage.IsEmpty()) return {};
    // The heading for the meaning is needed only to set it apart from the usage, which brings its
    // own heading. With one part missing, joining both adds just the empty string.
    if (meaning.IsEmpty() || usage.IsEmpty()) return kHelpHeader + meaning + usage;
    return kHelpHeader + Heading(u"Control meaning") + meaning + u"<p/>" + usage;
}

void ShowControlHelp(YHelpRequest request, YControl& subject, const YString& productName) {
    const ControlRef control(&FindHelpControl(subject));
    ShowingFailure(*control, [&] {
        YControl& window = control->GetWindow();
        const YString help = ComposeControlHelp(subject);
        if (!help.IsEmpty()) {
            // The control may be gone by the time the viewer returns, so the reference is tested
            // before it is used again.
            if (ShowHelpViewerWithBrowserButton(CreateStmlContent(help), &window) && control)
                OpenDocumentation(*control, productName);
        } else if (request == YHelpRequest::CaptionButton) {
            ShowHelpViewer(CreateTextContent(Translate(u"Sorry, no help is defined for this control.")), &window);
        }
    });
}

}  // namespace ondrima
