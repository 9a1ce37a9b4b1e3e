/*
 * Tests how help for a control is composed, shown and exported. A control's own text is joined
 * with those of its caption buttons and children, shown in a window, and written as a document for
 * the browser on request. HelpText checks this on a small window with texts of its own. EditorHelp
 * puts the shipped texts in place and goes through the real editor and its manual. Help windows
 * block their caller, so what happens in them is queued with Then beforehand.
 */
#include "editor/help/ControlHelp.h"

#include <set>

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "editor/help/InstallHelp.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YZoomer.h"
#include "support/common/Locations.h"
#include "support/editor/EditorTest.h"
#include "support/gui/BoxReading.h"
#include "support/gui/FileChoice.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// Stands before each collected text, the first one included.
const YString kGap = u"<justify><s/></justify>";

// Returns the child, so that calls can be nested to build a deeper tree.
YControl& AddWithHelp(YControl& parent, const YString& help) {
    auto& child = parent.Add<YControl>(YString{});
    child.SetHelp(help);
    return child;
}

bool Holds(const YString& text, const YString& part) {
    return text.FindNoCase(part) >= 0;
}

class HelpText : public GuiTest {
protected:
    HelpText() { InstallHelp(registry, u"Tavrinko Ondrima"); }

    // Must be called before ShowHelp, which returns when its window has closed.
    void ThenViewInBrowser() {
        Then([&] { Click(FindControl(FrontWindow(), u"Generate")); });
    }

    // The caption's first word is also the maker's, in other letter case, and is left out of the
    // document's file name below.
    YWindow window{u"TAVRINKO Thing", {.size = {200, 100}}};
    YString box;
};

TEST_F(HelpText, CollectsCaptionButtonsChildrenAndGroups) {
    window.SetHelp(u"own");
    window.AddCaptionButton(u"a", CreateTextContent(u"a")).help = u"button";
    window.AddCaptionButton(u"b", CreateTextContent(u"b"));
    YCaptionButton& hidden = window.AddCaptionButton(u"c", CreateTextContent(u"c"));
    hidden.help = u"hidden button";
    // Has a text but is hidden, so it must be left out, as must button b, which has none.
    hidden.flags.visible = false;
    // The child has a text of its own, so the grandchild's is not collected.
    AddWithHelp(AddWithHelp(window, u"child"), u"grandchild");
    AddWithHelp(window, u"hidden").SetVisible(false);
    AddWithHelp(window, u"secret").flags.documented = false;
    YControl& group = AddWithHelp(window, u"group");
    // Puts the members' texts in place of the group's own.
    group.flags.helpThroughContent = true;
    AddWithHelp(group, u"member");

    EXPECT_EQ(CollectControlInfoHelp(window), kGap + u"button" + kGap + u"child" + kGap + u"member");
    EXPECT_TRUE(Holds(ComposeControlHelp(window), u"</tagset>" + kGap + u"own" + kGap + u"button"));
    EXPECT_TRUE(Holds(ComposeControlHelp(window), u"member<p/><p><i><cgreen>Move the mouse pointer"));
    // Leaves the control's own text alone, without buttons, children or the closing hint.
    window.flags.collectsInnerHelp = false;
    EXPECT_TRUE(ComposeControlHelp(window).EndsWith(u"</tagset>" + kGap + u"own"));
}

TEST_F(HelpText, APartIsExplainedByItsParentUnderBothHeadings) {
    auto& zoomer = window.Add<YZoomer>(u"zoomer");
    YControl& part = AddWithHelp(zoomer, {});
    EXPECT_EQ(ComposeControlHelp(part), u"");
    // The parent has no text yet, so only the general usage of its type appears. With a text, its
    // meaning comes first.
    part.flags.useParentHelp = true;
    EXPECT_TRUE(Holds(ComposeControlHelp(part), u"</tagset><center invert=1 singleline=1><l2>General control usage"));
    zoomer.SetHelp(u"zooms");
    const YString help = ComposeControlHelp(part);
    EXPECT_TRUE(Holds(help, u"Control meaning</l2></center>" + kGap + u"zooms<p/><center"));
    EXPECT_TRUE(help.EndsWith(u"</li></td></tr>"));
}

TEST_F(HelpText, OnlyTheCaptionButtonApologizes) {
    ShowWindow(window);
    // Nothing is queued for this call: without help the key opens no window.
    window.ShowHelp(YHelpRequest::Key, window);
    Then([&] {
        box = FindControl<YStatic>(FrontWindow(), u"static").GetContent()->GetText();
        EXPECT_EQ(TryFindControl(FrontWindow(), u"Generate"), nullptr);
        HitKey(YKey::Escape);
    });
    window.ShowHelp(YHelpRequest::CaptionButton, window);
    EXPECT_EQ(box, u"Sorry, no help is defined for this control.");
}

TEST_F(HelpText, TheBrowserOpensOnlyOnRequestAndOnlyAWholeDocument) {
    window.SetHelp(u"own");
    ShowWindow(window);
    const YString path = MakeSiblingPath(module.GetModuleDataPath(), u"Documentations/Thing/Thing_documentation.htm");
    // Closing the window by OK must not write the document.
    Then([&] { Click(FindControl(FrontWindow(), u"okbutton")); });
    window.ShowHelp(YHelpRequest::Key, window);
    EXPECT_FALSE(YFile::Exists(path));

    ThenViewInBrowser();
    window.ShowHelp(YHelpRequest::Key, window);
    EXPECT_TRUE(ReadWholeFile(path).ends_with("</body>\n"));
    ASSERT_EQ(module.desktop.launches.size(), 1u);
    EXPECT_TRUE(module.desktop.launches[0].file.ends_with(u"Thing_documentation.htm"));

    // A control without a size cannot be pictured, so the export fails with an error and the
    // browser is not started a second time.
    AddWithHelp(window, u"<name>Without a size</name>").StoreSize({});
    ThenViewInBrowser();
    ThenReadBox(*this, box);
    window.ShowHelp(YHelpRequest::Key, window);
    EXPECT_EQ(box, u"Error: Empty image cannot be saved to PNG.");
    EXPECT_EQ(module.desktop.launches.size(), 1u);
}

TEST_F(HelpText, TheControlMayDieUnderTheViewer) {
    YControl& child = AddWithHelp(window, u"child");
    ShowWindow(window);
    Then([&] {
        // The help window is still open for this control, so its button must cope with the loss
        // and launch nothing.
        child.Delete();
        Click(FindControl(FrontWindow(), u"Generate"));
    });
    child.ShowHelp(YHelpRequest::Key, child);
    EXPECT_TRUE(module.desktop.launches.empty());
}

/// The editor with the shipped help texts in their place.
class EditorHelp : public EditorTest {
protected:
    // Copies the texts to where the module looks for its global data. The editor is made again
    // afterwards, so that it is built with the files in place.
    EditorHelp() {
        const YString source = YString::FromUTF8(SourceFolder() + "/resources/help");
        const YString target = YFile::JoinPath(module.GetGlobalDataPath(), u"DocEffects");
        YFile::CreatePath(target);
        for (const DirectoryEntry& file : YFile::GetFileList(source, {.files = true})) {
            const YString text = YString::FromUTF8(ReadWholeFile(YFile::JoinPath(source, file.name)));
            SaveFileSafely(YFile::JoinPath(target, file.name), [&](YStream& stream) { stream.WriteString(text); });
        }
        plugin.RecreateEditor();
        Settle();
    }

    static void ListShown(YControl& control, std::vector<YControl*>& all) {
        // A hidden control ends the descent, so its children are not listed. Parents come before
        // their children.
        if (!control.IsShown()) return;
        all.push_back(&control);
        for (YControl* child : control.GetChildren()) ListShown(*child, all);
    }
};

TEST_F(EditorHelp, F1ExplainsEachControl) {
    std::vector<YControl*> controls;
    ListShown(Editor(), controls);
    std::set<YString> unexplained;
    for (YControl* control : controls) {
        SCOPED_TRACE(control->GetParent() ? control->GetId().ToUTF8() : "the editor");
        MoveTo(*control);
        // The help key goes to the innermost control under the pointer, which may be a child of
        // the one moved to.
        YControl& subject = Editor().GetChildAtDeep(Editor().GetCursorPosition());
        const YString help = ComposeControlHelp(subject);
        if (&subject != control) continue;  // Its middle belongs to a child.
        // A control that uses its parent's help shows that text and not its own.
        if (!control->GetHelp().IsEmpty() && !control->flags.useParentHelp) {
            EXPECT_TRUE(Holds(help, control->GetHelp()));
        }
        YString opened;
        // Queued only when a window is expected, as an unused action would be left over for a
        // later one.
        if (!help.IsEmpty())
            Then([&] {
                opened = FrontWindow().GetId();
                if (control == &Graph()) Screenshot(FrontWindow(), u"help-graph");
                HitKey(YKey::Escape);
            });
        HitKey(YKey::F1);
        EXPECT_EQ(opened, help.IsEmpty() ? u"" : u"help");
        if (opened.IsEmpty()) unexplained.insert(control->GetId());
    }
    // Compared as a whole set, so a new control without help fails here and is named.
    EXPECT_EQ(unexplained, std::set<YString>{u"qualityLabel"});

    for (const YString id : {u"AGC", u"presets", u"Morph"}) EXPECT_TRUE(Holds(Find(id).GetHelp(), u"<name>")) << id;
    for (const YString name : {u"presetbutton", u"Bypass", u"ChannelMode", u"settings"})
        EXPECT_TRUE(Holds(CaptionButton(name).GetHelp(), u"<name>")) << name;
}

TEST_F(EditorHelp, TheManualHasAllItsPictures) {
    Then([&] {
        Screenshot(FrontWindow(), u"help-editor");
        HitKey(YKey::Escape);
    });
    Click(Find(u"Help"));

    // It stays beside the test program, for a look in a browser.
    const YString folder = YString::FromUTF8(ProgramFolder() + "/manual");
    YFile::CreatePath(folder);
    // Clears what an earlier run left, so that the pictures checked below come from this one.
    YFile::ForEachFile(folder, YFile::DeleteEntry, true);
    const YString path = YFile::JoinPath(folder, u"manual.htm");
    // The export asks for its target, so the answer is queued before it starts.
    Then([&] { ChooseFile(*this, path); });
    registry.generateDocumentation(Editor());

    const std::string html = ReadWholeFile(path);
    for (const char* part : {"<h1>Getting started", "<h1>Tavrinko Ondrima</h1>", "\nAGC button</h3>",
                             "\nBypass button</h3>", "<h2>Knob</h2>"})
        EXPECT_NE(html.find(part), html.npos) << part;
    // Icon tags of the help texts must have been turned into real pictures.
    EXPECT_EQ(html.find("<img icon"), html.npos);
    int pictures = 0;
    for (std::size_t at = html.find("src=\""); at != html.npos; at = html.find("src=\"", at), ++pictures) {
        // Skips the five characters of src=" so that at is the start of the name, which runs to
        // the next quote. The search then goes on from there.
        at += 5;
        const YString file = YString::FromUTF8(html.substr(at, html.find('"', at) - at));
        // PNG files start with these bytes, so a missing or empty picture fails too.
        EXPECT_TRUE(ReadWholeFile(YFile::JoinPath(folder, file)).starts_with("\x89PNG")) << file;
    }
    EXPECT_GE(pictures, 20);
}

}  // namespace
}  // namespace ondrima
