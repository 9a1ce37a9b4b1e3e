#include "gui/controls/YContentData.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/YContentObject.h"
#include "gui/richtext/YSTML.h"

namespace ondrima {
namespace {

/// Keeps what a description says of borders and gaps far from where sums of them would overflow.
int ReadLength(const YXmlItem& element, const YString& key) {
    using Limits = std::numeric_limits<std::int16_t>;
    return std::clamp<int>(element.GetAttributeInt(key), Limits::min(), Limits::max());
}

}  // namespace

YContentData::YContentData() = default;

YContentData::YContentData(const YContentData& source)
    : ContentFields(source),
      alignment(source.alignment),
      borderX(source.borderX),
      borderY(source.borderY),
      stml(source.stml ? std::make_unique<YSTML>(*source.stml) : nullptr),
      ownedObject(source.ownedObject ? source.ownedObject->Clone() : nullptr),
      customObject(ownedObject ? ownedObject.get() : source.customObject) {}

YContentData::~YContentData() = default;

void YContentData::Reset() {
    ContentFields::operator=({});
    borderX.reset();
    borderY.reset();
    stml.reset();
    SetCustomObject(nullptr);
}

void YContentData::SetText(YString newText) {
    text = std::move(newText);
    textProvider = nullptr;
}

YString YContentData::GetText() const {
    return textProvider ? textProvider(*this) : text.value_or(YString());
}

void YContentData::SetBorders(YSize borders) {
    borderX = borders.width;
    borderY = borders.height;
}

void YContentData::AttachStml(std::unique_ptr<YSTML> document) {
    Reset();
    stml = std::move(document);
}

void YContentData::SetStml(const YString& markup) {
    auto document = std::make_unique<YSTML>();
    document->singleLine = Has(textFlags, YTextFlags::SingleLine);
    document->SetText(markup);
    AttachStml(std::move(document));
}

void YContentData::SetCustomObject(const YContentObject& object) {
    if (&object != ownedObject.get()) ownedObject.reset();
    customObject = &object;
}

void YContentData::SetCustomObject(std::unique_ptr<YContentObject> object) {
    ownedObject = std::move(object);
    customObject = ownedObject.get();
}

void YContentData::LoadXml(const YXmlItem& element) {
    if (const YString* markup = element.FindAttribute("stml")) {
        SetStml(*markup);
    } else {
        if (const YString* given = element.FindAttribute("text")) SetText(*given);
        if (const YString* icon = element.FindAttribute("icon"))
            SetIcon(ParseStdIcon(*icon));
        else if (const YString* bitmap = element.FindAttribute("bitmap"))
            SetStdBitmap(ParseStdBitmap(*bitmap));
    }
    if (const YString* name = element.FindAttribute("font")) fontId = ParseStdFont(*name);
    if (const YString* name = element.FindAttribute("alignment")) alignment = ParseAlignment(*name);
    if (element.FindAttribute("borderx")) borderX = ReadLength(element, "borderx");
    if (element.FindAttribute("bordery")) borderY = ReadLength(element, "bordery");
    if (element.FindAttribute("spacebetweentextandbitmap")) spacing = ReadLength(element, "spacebetweentextandbitmap");
}

bool YContentData::CanWrap() const {
    if (customDraw) return false;
    if (customObject) return customObject->CanWrap();
    if (stml) return stml->IsMultiLine();
    return HasText() && !Has(textFlags, YTextFlags::SingleLine);
}

int YContentData::GetTextImageSpacing(const YDrawer& drawer) const {
    const YStyleMetric least = IsStacked(arrangement) ? YStyleMetric::YSpaceInYContent : YStyleMetric::XSpaceInYContent;
    return std::max(spacing, drawer.GetMetric(least));
}

YSize YContentData::GetBorders(const YDrawer& drawer) const {
    return {borderX.value_or(drawer.GetMetric(YStyleMetric::XBorderInYContent)),
            borderY.value_or(drawer.GetMetric(YStyleMetric::YBorderInYContent))};
}

}  // namespace ondrima
