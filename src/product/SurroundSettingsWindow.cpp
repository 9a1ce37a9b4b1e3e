/*
 * Shows a grid with one row per channel: a check box bound to the plug-in's own flag, the channel
 * number, and the speaker that the channel feeds in each of three surround formats. A click
 * changes the flag directly, and the handler then restarts the processing so that it applies.
 */
#include "product/SurroundSettingsWindow.h"

#include "audio/plugin/YAudioPlugin.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YLayoutGrid.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YStatic.h"

namespace ondrima {
namespace {

struct SpeakerLayout {
    const char16_t* title;
    const char16_t* idPrefix;
    std::array<const char16_t*, kGroupStride> channels;  ///< Null for one that it does not have.
};

// The names stand in channel order. Entries left out at the end are null: 5.1 names six channels,
// so its last two are null.
constexpr SpeakerLayout kLayouts[] = {
    {u"5.1", u"51", {u"L", u"R", u"C", u"LFE", u"L surround", u"R surround"}},
    {u"6.1", u"61", {u"L", u"R", u"C", u"LFE", u"L surround", u"R surround", u"C surround"}},
    {u"7.1", u"71", {u"L", u"R", u"C", u"LFE", u"L surround", u"R surround", u"L center", u"R center"}},
};

void AddCell(YLayoutGrid& grid, const YString& id, const YString& text) {
    grid.Add<YStatic>(id, CreateTextContent(text), true);
}

}  // namespace

SurroundSettingsWindow::SurroundSettingsWindow(YAudioPlugin& plugin)
    : YWindow(u"SurroundSettings", {.caption = Translate(u"Surround settings")}) {
    flags.saveSubControlState = false;
    auto& panel = Add<YPanel>(u"EnabledChannels");
    SetClientControl(&panel);
    // Five columns: the check box, the number and one for each layout. Another entry in kLayouts
    // needs another column here.
    auto& grid = panel.AddLayout<YLayoutGrid>(5);

    // Leaves the heading above the check boxes blank.
    grid.NextCell();
    AddCell(grid, u"Number", u"Channel");
    for (const SpeakerLayout& layout : kLayouts) AddCell(grid, layout.title, layout.title);

    for (int channel = 0; channel < kGroupStride; ++channel) {
        const YString number = YString::FromInteger(channel + 1);
        auto& box = grid.Add<YCheckBox>(u"check" + number, CreateTextContent({}), &plugin.surroundChannels[channel]);
        box.layoutHints.ratio.x = 0;
        box.OnNotify.Connect(this, [&plugin] { plugin.InitProcessing(); });
        AddCell(grid, u"index" + number, number);
        for (const SpeakerLayout& layout : kLayouts) {
            // A missing speaker still takes up its cell, or the names after it would slide to the
            // left. Channel 7 has a blank under 5.1, then "C surround" and "L center".
            if (const char16_t* name = layout.channels[channel])
                AddCell(grid, layout.idPrefix + number, name);
            else
                grid.NextCell();
        }
    }
}

}  // namespace ondrima
