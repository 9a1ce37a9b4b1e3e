/*
 * Maps the element names of a GUI description to functions that create the controls. Each entry
 * pairs a lowercase name with an instance of one template, so calling the function found for a
 * name adds a child of the wanted class to the given parent. The lookup is left to the user of the
 * table.
 */
#include "editor/colour/YColorEditor.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/descriptions/Creators.h"
#include "editor/generator/YSignalGeneratorEditor.h"
#include "editor/generator/YVector2DEditor.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YRepeaterButton.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YSplitter.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YZoomer.h"
#include "gui/dialogs/YFileSelector.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/inputs/YComboEdit.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YRotator.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTabSet.h"
#include "gui/inputs/YTracker.h"
#include "gui/lists/YDirectoryTreeControl.h"
#include "gui/lists/YFileListBox.h"
#include "gui/lists/YListBox.h"
#include "gui/lists/YMenuBar.h"
#include "gui/lists/YTreeControl.h"

namespace ondrima {
namespace {

// Every instance has the same signature, whatever its class, so all of them fit into one table of
// plain functions. The parent's Add makes the control, and the caller gets only a reference to it.
template <class Control>
YControl& CreateControl(YControl& parent) {
    return parent.Add<Control>(YString{});
}

// A new kind needs its header above and a line here, and Add must be able to make its class from a
// name alone. Keep the names distinct, or a lookup could not tell two classes apart.
constexpr YXmlLoader::ControlCreator kControls[] = {
    {u"panel", CreateControl<YPanel>},
    {u"static", CreateControl<YStatic>},
    {u"multilinestatic", CreateControl<YStaticMultiLine>},
    {u"button", CreateControl<YButton>},
    {u"repeaterbutton", CreateControl<YRepeaterButton>},
    {u"checkbox", CreateControl<YCheckBox>},
    {u"comboedit", CreateControl<YComboEdit>},
    {u"edit", CreateControl<YEdit>},
    {u"multilineedit", CreateControl<YMultiLineEdit>},
    {u"tabset", CreateControl<YTabSet>},
    {u"listbox", CreateControl<YListBox>},
    {u"treecontrol", CreateControl<YTreeControl>},
    {u"menubar", CreateControl<YMenuBar>},
    {u"progressbar", CreateControl<YProgressBar>},
    {u"scrollbar", CreateControl<YScrollBar>},
    {u"tracker", CreateControl<YTracker>},
    {u"rotator", CreateControl<YRotator>},
    {u"knob", CreateControl<YKnob>},
    {u"zoomer", CreateControl<YZoomer>},
    {u"splitter", CreateControl<YSplitter>},
    {u"switcher", CreateControl<YSwitcher>},
    {u"directorytree", CreateControl<YDirectoryTreeControl>},
    {u"coloreditor", CreateControl<YColorEditor>},
    {u"colorselectbutton", CreateControl<YColorSelectButton>},
    {u"filelistbox", CreateControl<YFileListBox>},
    {u"fileselector", CreateControl<YFileSelector>},
    {u"grapheditor", CreateControl<YGraphEditor>},
    {u"signalgeneratoreditor", CreateControl<YSignalGeneratorEditor>},
    {u"vector2deditor", CreateControl<YVector2DEditor>},
};

}  // namespace

// The span refers to a constant table with static storage, so it stays valid for the whole run.
std::span<const YXmlLoader::ControlCreator> ControlCreators() {
    return kControls;
}

}  // namespace ondrima
