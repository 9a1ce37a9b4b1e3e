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

template <class Control>
YControl& Create(YControl& parent) {
    return parent.Add<Control>(YString{});
}

constexpr YXmlLoader::ControlCreator kControls[] = {
    {u"panel", Create<YPanel>},
    {u"static", Create<YStatic>},
    {u"multilinestatic", Create<YStaticMultiLine>},
    {u"button", Create<YButton>},
    {u"repeaterbutton", Create<YRepeaterButton>},
    {u"checkbox", Create<YCheckBox>},
    {u"comboedit", Create<YComboEdit>},
    {u"edit", Create<YEdit>},
    {u"multilineedit", Create<YMultiLineEdit>},
    {u"tabset", Create<YTabSet>},
    {u"listbox", Create<YListBox>},
    {u"treecontrol", Create<YTreeControl>},
    {u"menubar", Create<YMenuBar>},
    {u"progressbar", Create<YProgressBar>},
    {u"scrollbar", Create<YScrollBar>},
    {u"tracker", Create<YTracker>},
    {u"rotator", Create<YRotator>},
    {u"knob", Create<YKnob>},
    {u"zoomer", Create<YZoomer>},
    {u"splitter", Create<YSplitter>},
    {u"switcher", Create<YSwitcher>},
    {u"directorytree", Create<YDirectoryTreeControl>},
    {u"coloreditor", Create<YColorEditor>},
    {u"colorselectbutton", Create<YColorSelectButton>},
    {u"filelistbox", Create<YFileListBox>},
    {u"fileselector", Create<YFileSelector>},
    {u"grapheditor", Create<YGraphEditor>},
    {u"signalgeneratoreditor", Create<YSignalGeneratorEditor>},
    {u"vector2deditor", Create<YVector2DEditor>},
};

}  // namespace

std::span<const YXmlLoader::ControlCreator> ControlCreators() {
    return kControls;
}

}  // namespace ondrima
