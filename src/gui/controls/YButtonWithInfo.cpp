#include "gui/controls/YButtonWithInfo.h"

#include "base/core/StringFormatter.h"

namespace ondrima {
namespace {

YString InfoTable(const YString& caption, const YString& info, std::optional<YStdIcon> icon) {
    const YString image = icon ? Format("<img icon={0} align=center valign=center>", GetEnumName(*icon)) : YString();
    return Format("<tr padding=0 cellspaces=0 height=100%><td valign=center width=MaxStdIconSizeX padding=3>{0}</td>"
                  "<td valign=center autosize=1><p><b>{1}</b><p>{2}</td></tr>",
                  image, caption, info);
}

}  // namespace

YButtonWithInfo::YButtonWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                                 std::optional<YStdIcon> icon)
    : YButton(parent, id, CreateStmlContent(InfoTable(caption, info, icon))) {
    EditContent([](YContentData& table) { table.alignment = YAlignment::Left; });
}

}  // namespace ondrima
