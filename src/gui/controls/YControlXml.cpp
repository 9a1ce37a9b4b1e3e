// The attributes that every control of a GUI description may have. An absent one leaves what the constructor set.

#include "base/text/YXmlItem.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YXmlLoader.h"

namespace ondrima {
namespace {

// Hands the flag's present value over as the default, 1 or 0, so an absent attribute writes back
// what was there. Any number other than 0 switches the flag on.
void Read(const YXmlItem& element, const YString& key, bool& flag) {
    flag = element.GetAttributeInt(key, flag) != 0;
}

void Read(const YXmlItem& element, const YString& key, int& number) {
    number = element.GetAttributeInt(key, number);
}

// Gives only a yes or no, so it cannot tell an absent attribute from one that is 0. Callers that
// must keep the present state in the first case ask FindAttribute before.
bool IsSet(const YXmlItem& element, const YString& key) {
    return element.GetAttributeInt(key) != 0;
}

void LoadStateAndLook(YControl& control, const YXmlItem& element) {
    control.SetId(element.GetAttributeDefault(u"id", control.GetId()));
    if (element.FindAttribute(u"visible")) control.SetVisible(IsSet(element, u"visible"));
    if (const YString* type = element.FindAttribute(u"controltype")) control.SetControlType(ParseControlType(*type));
    if (element.FindAttribute(u"enabled")) control.SetEnabled(IsSet(element, u"enabled"));
    Read(element, u"tabstop", control.flags.focusable);
    if (const YString* font = element.FindAttribute(u"font")) control.SetFont(ParseStdFont(*font));
}

void LoadGeometry(YControl& control, const YXmlItem& element) {
    // Both are fetched before either is set, so a coordinate without an attribute keeps its
    // present value. A control at 10, 20 whose element has only a posx of 50 goes to 50, 20.
    const YPoint position = control.GetPosition();
    const YSize size = control.GetSize();
    control.SetPosition({element.GetAttributeInt(u"posx", position.x), element.GetAttributeInt(u"posy", position.y)});
    control.StoreSize({element.GetAttributeInt(u"sizex", size.width), element.GetAttributeInt(u"sizey", size.height)});
    Read(element, u"minclientsizex", control.layoutHints.minClientSize.width);
    Read(element, u"minclientsizey", control.layoutHints.minClientSize.height);
    Read(element, u"autodetectminimalsize", control.flags.detectMinimumSize);
    Read(element, u"overlaycontrol", control.flags.overlay);
    Read(element, u"adaptsize", control.flags.adaptSize);
    Read(element, u"plastic", control.flags.plastic);
    Read(element, u"plasticadaptsize", control.flags.plasticAdaptSize);
    Read(element, u"collapsable", control.flags.collapsable);
    // Comes after the size and the collapsable flag, so that SetCollapsed runs on a control that
    // already has this element's values.
    if (element.FindAttribute(u"collapsed")) control.SetCollapsed(IsSet(element, u"collapsed"));
}

// Descriptions may also carry "layoutsaveratio", which has no effect.
void LoadPlacement(YControl& control, const YXmlItem& element) {
    // A reference into the control: Read writes straight through it, and no setter runs for these
    // hints.
    YLayoutHints& hints = control.layoutHints;
    Read(element, u"layoutratiox", hints.ratio.x);
    Read(element, u"layoutratioy", hints.ratio.y);
    Read(element, u"layoutborderx", hints.border.x);
    Read(element, u"layoutbordery", hints.border.y);
    // Only a value other than 0 acts, so 0 does not take the role from a control that has it. A
    // control without a parent has nowhere to register and skips this.
    if (IsSet(element, u"clientlayout") && control.GetParent()) control.GetParent()->SetClientControl(&control);
    if (const YString* placement = element.FindAttribute(u"layoutplacement"))
        hints.placement = ParseAlignment(*placement);
}

void LoadCaptionAndHelp(YControl& control, const YXmlItem& element) {
    if (const YString* caption = element.FindAttribute(u"caption")) control.SetCaption(*caption);
    if (const YString* type = element.FindAttribute(u"captiontype")) control.SetCaptionType(ParseCaptionType(*type));
    // Can only add the help button: 0 leaves the buttons as they are. The set is fetched, changed
    // and stored again so that the other buttons survive.
    if (IsSet(element, u"showhelp")) {
        YCaptionButtons buttons = control.GetCaptionButtons();
        buttons.help = true;
        control.SetCaptionButtons(buttons);
    }
    if (const YString* help = element.FindAttribute(u"help")) control.SetHelp(*help);
    Read(element, u"useparenthelp", control.flags.useParentHelp);
}

void LoadWindowSwitches(YControl& control, const YXmlItem& element) {
    Read(element, u"closeonescape", control.windowFlags.closeOnEscape);
    Read(element, u"movetoscreencenter", control.windowFlags.centerOnFirstShow);
    Read(element, u"autosavestate", control.windowFlags.autoSaveState);
    Read(element, u"savewindowpos", control.windowFlags.saveWindowPosition);
    Read(element, u"savewindowsize", control.windowFlags.saveWindowSize);
    Read(element, u"enablesavestate", control.flags.enableSaveState);
    Read(element, u"savesubcontrolstate", control.flags.saveSubControlState);
}

}  // namespace

// Children are made last, when this control's own attributes are all in place. A child whose own
// LoadXml finds "clientlayout" calls SetClientControl on its parent, which by then has its
// geometry.
void YControl::LoadXml(const YXmlItem& element) {
    LoadStateAndLook(*this, element);
    LoadGeometry(*this, element);
    LoadPlacement(*this, element);
    LoadCaptionAndHelp(*this, element);
    LoadWindowSwitches(*this, element);
    YXmlLoader::CreateChildren(*this, element);
}

}  // namespace ondrima
