/*
 * Gives the enumerators of the style enums their texts and turns such texts back into enumerators.
 * Each NamesOf overload uses its unnamed parameter only to select the table by type, so any value
 * of the enum will do. The tables hold no numbers, so position is the only link: the names must
 * stand in the order of the enumerators in the header, and a name added or moved here needs the
 * same change there. A table is built on the first call and lives until the program ends, so the
 * returned reference stays valid.
 */
#include "gui/graphics/StyleNames.h"

namespace ondrima {

// clang-format off
const EnumNameTable& NamesOf(YStdIcon) {
    // Counting from 0, u"left" is at 0 like YStdIcon::Left, and u"phone" at 52 like
    // YStdIcon::Phone.
    static const EnumNameTable names{
        u"left", u"right", u"up", u"down", u"add", u"delete", u"moveup", u"movedown", u"duplicate", u"report", u"list",
        u"eye", u"plus", u"minus", u"mul", u"div", u"close", u"maximize", u"unmaximize", u"minimize", u"help",
        u"collapse", u"load", u"save", u"saveas", u"deletefile", u"directory", u"directoryup", u"cancel", u"ok",
        u"default", u"enable", u"pencil", u"selector", u"eraser", u"arrow", u"clipboardcopy", u"clipboardpaste",
        u"process", u"play", u"pause", u"zoomin", u"zoomout", u"zoomdefault", u"bullet1", u"bullet2", u"bullet3",
        u"checkboxoff", u"checkboxon", u"checkboxgrayed", u"www", u"mail", u"phone"};
    return names;
}

const EnumNameTable& NamesOf(YStdBitmap) {
    static const EnumNameTable names{
        u"yes", u"no", u"notice", u"question", u"exclamation"};
    return names;
}

const EnumNameTable& NamesOf(YStdFont) {
    // Starts at Normal, which is 0. Own is -1 and has no name here, so it has no place in the
    // table.
    static const EnumNameTable names{
        u"normal", u"bold", u"italic", u"small", u"large1", u"large2", u"large3", u"large4"};
    return names;
}

const EnumNameTable& NamesOf(YStdCursor) {
    static const EnumNameTable names{
        u"arrow", u"wait", u"cross", u"ibeam", u"link", u"no", u"pen", u"eraser", u"selection", u"move", u"size",
        u"arrowud", u"arrowlr", u"hollow"};
    return names;
}

const EnumNameTable& NamesOf(YStdColor) {
    static const EnumNameTable names{
        u"text", u"shape", u"highlight", u"light", u"dark", u"red", u"green", u"blue"};
    return names;
}

const EnumNameTable& NamesOf(YStyleMetric) {
    static const EnumNameTable names{
        u"deflayoutspace", u"scrollerlayoutspace", u"xspaceinycontent", u"yspaceinycontent", u"xborderinycontent",
        u"yborderinycontent", u"defaultlistboxitemheight", u"listboxitemcheckboxsize", u"defaulttreeitemheight",
        u"treeitemcheckboxsize", u"alphaenabled", u"alphadisabled", u"tabsetleftsize", u"tabsetrightsize",
        u"tabsetoverlapsize", u"menubarleftsize", u"menubarrightsize", u"menubaroverlapsize", u"checkboxiconsize",
        u"maxstdiconsizex", u"maxstdiconsizey", u"maxstdbitmapsizex", u"maxstdbitmapsizey", u"hsplittersize",
        u"vsplittersize", u"windowbordersizex", u"windowbordersizey"};
    return names;
}
// clang-format on

YStdIcon ParseStdIcon(std::u16string_view identifier) {
    return ParseEnum<YStdIcon>(identifier);
}

YStdBitmap ParseStdBitmap(std::u16string_view identifier) {
    return ParseEnum<YStdBitmap>(identifier);
}

YStdFont ParseStdFont(std::u16string_view identifier) {
    // The text u"own" is no name in the table, so like other unknown text it gives 0, which is
    // Normal.
    return ParseEnum<YStdFont>(identifier);
}

YStdCursor ParseStdCursor(std::u16string_view identifier) {
    return ParseEnum<YStdCursor>(identifier);
}

YStdColor ParseStdColor(std::u16string_view identifier) {
    return ParseEnum<YStdColor>(identifier);
}

YStyleMetric ParseStyleMetric(std::u16string_view identifier) {
    return ParseEnum<YStyleMetric>(identifier);
}

}  // namespace ondrima
