#include "gui/lists/YMenuItem.h"

#include "base/core/StringFormatter.h"
#include "gui/lists/YMenu.h"
#include "gui/richtext/YSTML.h"

namespace ondrima {
namespace {

YString IconMarkup(std::optional<YStdIcon> icon) {
    return icon ? Format(u"<img icon={0} align=center valign=center>", GetEnumName(*icon)) : YString();
}

YString TextCell(const YString& text) {
    return Format(u"<td valign=center>{0}</td>", text);
}

YString CaptionCell(const YString& title, const YString& description) {
    return Format(u"<td valign=center autosize=1><p><b>{0}</b><p>{1}</td>", title, description);
}

/// `bitmap` becomes the image number 0.
YContentDataRef CreateRowContent(const YString& imageMarkup, const YString& cell, const YBitmap* bitmap = nullptr) {
    auto document = std::make_unique<YSTML>();
    document->SetText(Format(u"<tr padding=0 cellspaces=0 height=100%>"
                             u"<td valign=center width=MaxStdIconSizeX fillalpha=50 padding=3>{0}</td>{1}</tr>",
                             imageMarkup, cell));
    if (bitmap) document->AddImage(0, bitmap);
    YContentDataRef content = CreateStmlContent(std::move(document));
    content.Edit().SetBorders({0, 0});
    return content;
}

}  // namespace

YMenuItem::YMenuItem(YContentDataRef content, std::int64_t id) : id(id), content(std::move(content)) {}

YMenuItem::YMenuItem(const YString& text, std::optional<YStdIcon> icon, std::int64_t id)
    : YMenuItem(CreateRowContent(IconMarkup(icon), TextCell(text)), id) {}

YMenuItem::YMenuItem(const YString& title, const YString& description, std::optional<YStdIcon> icon, std::int64_t id)
    : YMenuItem(CreateRowContent(IconMarkup(icon), CaptionCell(title, description)), id) {}

YMenuItem::YMenuItem(const YString& text, const YBitmap& bitmap, std::int64_t id)
    : YMenuItem(CreateRowContent(u"<img number=0 align=center valign=center>", TextCell(text), &bitmap), id) {}

YMenu& YMenuItem::CreateSubMenu() {
    subMenu = std::make_unique<YMenu>();
    return *subMenu.Get();
}

std::int64_t YMenuItem::Select() {
    OnSelect.Post({this});
    return id;
}

}  // namespace ondrima
