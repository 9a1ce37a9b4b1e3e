/*
 * Offers the plug-in's parameters in a modal tree and returns the index of the chosen one.
 */
#include "editor/parameters/ParameterSelector.h"

#include "audio/plugin/YAudioPlugin.h"
#include "base/core/YStringList.h"
#include "gui/lists/YStringListBoxWithTree.h"

namespace ondrima {

int SelectParameter(const YAudioPlugin& plugin, YControl* owner, int preselected) {
    constexpr int kNone = -1;
    YStringListBoxWithTreeWindow selector(u"ParameterSelector", Translate(u"Select parameter"), Translate(u"Global"));
    // The identifier is split into a path, so "Filter - Cutoff" gives two parts. The index travels
    // along as the item's value.
    for (int index = 0; index < plugin.GetValueCount(); ++index)
        selector.AddItem(SplitString(plugin.GetParameterID(index), u" - "), index);
    selector.SetSelectedItem(preselected);
    return selector.ShowModal(owner) == YModalValue::Ok ? selector.GetSelectedValue().value_or(kNone) : kNone;
}

}  // namespace ondrima
