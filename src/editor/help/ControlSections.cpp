/*
 * Writes the HTML sections that document a window's controls, with pictures cut from one image of
 * the window. WriteControlDocumentation walks the tree depth first and writes each control, then
 * its caption buttons, then its children. In a main window the walk also gathers one catalogue
 * entry for each kind of control. WriteControlSpecification writes that catalogue, so it has to be
 * called after the walk. The markup of a help text supplies both the name for a heading and the
 * paragraph below it.
 */
#include "editor/help/ControlSections.h"

#include <algorithm>
#include <utility>

#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/streams/YStream.h"
#include "base/text/YXmlItem.h"
#include "editor/help/DocumentationPictures.h"
#include "editor/help/HelpMarkup.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

/// In pixels. A container that is smaller both ways is documented like a button.
constexpr int kLeastChapterSize = 8;

constexpr char16_t kSpecificationIntroduction[] =
    u"<p>Here we discuss the general properties of all the controls of the application. The most important rule to "
    u"note is that you can always use any question mark button, or the F1 key with the mouse pointer over a control, "
    u"to get detailed information about what it does and how to use it. If the F1 key does not work, another "
    u"application may be using it, so please try holding Ctrl, Alt, Shift or any combination of them.</p>";

// Both take the path within the images folder.

YString PictureTag(const YString& file) {
    return YString(u"<img src=\"") + kImagesFolder + u'/' + file + u"\" />";
}

YString CenteredPictureTag(const YString& file) {
    return YString(u"<img src=\"") + kImagesFolder + u'/' + file + u"\" align=\"center\" />";
}

bool IsContainer(const YControl& control) {
    const YControlType type = control.GetControlType();
    return type == YControlType::Window || type == YControlType::Panel || type == YControlType::Control;
}

// One side of 8 pixels is enough: 200 by 6 heads a chapter, 7 by 7 does not.
bool HeadsChapter(const YControl& control) {
    const YSize size = control.GetCurrentSize();
    return (IsContainer(control) || control.flags.helpThroughContent) &&
           std::max(size.width, size.height) >= kLeastChapterSize;
}

/// The heading has shown the icon, so "[icon] button copies" reads "the button copies" here, and "The button copies"
/// where it opens the paragraph.
YString ParagraphOf(const YString& help) {
    YString html = MarkupToHtml(help);
    bool opening = OpensWithIconMarker(html);
    // The exchange clears the flag at the first marker, so at most one article gets the capital
    // letter.
    ReplaceIconMarkers(html, [&] { return YString(std::exchange(opening, false) ? u"The" : u"the"); });
    return html.IsEmpty() ? html : u"\n<p>\n" + html + u"\n</p>";
}

}  // namespace

// The window's image is taken once, here, so the window must already look as the pictures should
// show it. A window without an owner counts as the main one.
ControlSections::ControlSections(YControl& window, YStream& document, YString imagesPath, YString productName)
    : output(document),
      imagesFolder(std::move(imagesPath)),
      product(std::move(productName)),
      windowImage(YWindows::Instance().GetWindowSystem().GetWindowImage(window)),
      isMainWindow(!window.GetOwnerWindow()) {}

void ControlSections::WriteControlDocumentation(const YControl& control) {
    // Leaves out the whole subtree too, since the children are reached only from here.
    if (!control.flags.documented) return;
    YXmlItem usage;
    control.GetUsageHelp(usage);
    WriteControl(control, usage.GetAttributeDefault(u"info"));
    if (control.GetCaptionType() != YCaptionType::None)
        for (const auto& button : control.GetAddedCaptionButtons())
            if (button->flags.visible) WriteCaptionButton(control, *button);
    if (isMainWindow) AddToCatalogue(control, usage);
    for (const YControl* child : control.GetChildren())
        if (child->IsVisible() && !child->flags.captionPanel) WriteControlDocumentation(*child);
}

// The product name takes precedence for an editor window, then the name marked in the help. Only a
// window falls back on its id, so for other controls the result may be empty.
YString ControlSections::NameOf(const YControl& control, const YString& help) const {
    if (control.flags.editorWindow) return product;
    const YString name = FindMarkedName(help);
    return name.IsEmpty() && control.GetControlType() == YControlType::Window ? control.GetId() : name;
}

// The name is taken by value because its icon markers are replaced in place. Each call of
// newPicture saves a picture, so a chapter whose name has a marker gets one in the heading and
// another below it. A smaller control gets a picture in front of its name only if the name has
// none.
YString ControlSections::HeadingOf(const YControl& control, YString name) const {
    const auto newPicture = [&] { return SaveControlImagePNG(control, windowImage, imagesFolder); };
    const bool nameHasPicture = ReplaceIconMarkers(name, [&] { return PictureTag(newPicture()); });
    if (HeadsChapter(control)) {
        const YString level = control.GetControlType() == YControlType::Window ? u"h1" : u"h2";
        return u"\n\n<" + level + u">" + name + u"</" + level + u">\n" + CenteredPictureTag(newPicture()) + u'\n';
    }
    return u"\n\n<h3>" + (nameHasPicture ? name : PictureTag(newPicture()) + u'\n' + name) + u"</h3>";
}

void ControlSections::WriteControl(const YControl& control, const YString& help) {
    if (help.IsEmpty() && !IsContainer(control)) return;
    const YString name = NameOf(control, help);
    // A container without help still gets a heading if it has a name, as a window does through its
    // id.
    if (help.IsEmpty() && name.IsEmpty()) return;
    output.WriteString(HeadingOf(control, name) + ParagraphOf(help));
}

void ControlSections::WriteCaptionButton(const YControl& control, const YCaptionButton& button) {
    YString name = FindMarkedName(button.help);
    // A button whose help marks no name is left out, even if it has a help text.
    if (name.IsEmpty()) return;
    const auto newPictureTag = [&] {
        return PictureTag(SaveCaptionButtonImagePNG(control, button, windowImage, imagesFolder));
    };
    const bool nameHasPicture = ReplaceIconMarkers(name, newPictureTag);
    const YString heading =
        nameHasPicture ? u"\n<h3>" + name + u"</h3>\n" : u"\n\n<h3>" + newPictureTag() + u'\n' + name + u"</h3>";
    output.WriteString(heading + ParagraphOf(button.help));
}

void ControlSections::AddToCatalogue(const YControl& control, const YXmlItem& usage) {
    const YString title = usage.GetAttributeDefault(u"controlname");
    // The first control with a title stands for all others of that title. Testing this first
    // spares the later ones a picture: five controls with one title give one section and one file.
    if (title.IsEmpty() || catalogue.Find(title)) return;
    const YString folder = YFile::JoinPath(imagesFolder, kControlsFolder);
    YFile::CreatePath(folder);
    // The picture is saved in the subfolder, but the tag needs its path within the images folder,
    // so the subfolder is put in front again.
    const YString picture = YString(kControlsFolder) + u'/' + SaveControlImagePNG(control, windowImage, folder);

    YString section = u"<h2>" + title + u"</h2>\n\n" + CenteredPictureTag(picture) + u"\n\n";
    section += u"<div class=\"controltypeinfo\">" + usage.GetAttributeDefault(u"control") + u"</div>\n\n<ul>";
    for (const YXmlItem& gesture : usage.SubItems(u"controlitem")) section += u"<li>" + gesture.GetText() + u"</li>\n";
    catalogue.Add(title, MarkupToHtml(section + u"</ul>"));
}

void ControlSections::WriteControlSpecification() {
    // Other windows gather no catalogue, so they would get an introduction with nothing after it.
    if (!isMainWindow) return;
    output.WriteLine(u"\n\n\n\n<br /><h1>Control specification</h1><br />\n");
    output.WriteLine(Translate(kSpecificationIntroduction));
    catalogue.ForEach([&](const YString&, const YString& section) { output.WriteLine(section + u"\n\n"); });
}

}  // namespace ondrima
