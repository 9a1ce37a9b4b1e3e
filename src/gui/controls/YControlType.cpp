/*
 * Supplies the name tables of the control enumerations, where the type of the unused argument
 * picks the table.
 */
#include "gui/controls/YControlType.h"

namespace ondrima {

const EnumNameTable& NamesOf(YControlType) {
    // Names stand in the order of the enumerators, hscrollbar at 12 like HScrollBar, so both lists
    // must change together. The table is built on the first call and then shared.
    static const EnumNameTable names{u"empty",    u"nobackground", u"window",        u"panel",       u"control",
                                     u"static",   u"button",       u"captionbutton", u"checkbox",    u"tracker",
                                     u"rotator",  u"knob",         u"hscrollbar",    u"vscrollbar",  u"edit",
                                     u"switcher", u"progressbar",  u"listbox",       u"treecontrol", u"tabset",
                                     u"menu",     u"menubar"};
    return names;
}

const EnumNameTable& NamesOf(YCaptionType) {
    static const EnumNameTable names{u"none", u"small", u"normal", u"large"};
    return names;
}

const EnumNameTable& NamesOf(YCheckBoxState) {
    static const EnumNameTable names{u"off", u"on", u"grayed"};
    return names;
}

}  // namespace ondrima
