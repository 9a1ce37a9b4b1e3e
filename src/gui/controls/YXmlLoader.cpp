#include "gui/controls/YXmlLoader.h"

#include "base/core/StringCompare.h"
#include "base/text/YXmlItem.h"
#include "base/values/YValue.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YPanel.h"

namespace ondrima {
namespace {

using ControlCreator = YXmlLoader::ControlCreator;
using ValueCreator = YXmlLoader::ValueCreator;

struct LayoutCreator {
    std::u16string_view name;
    YLayout& (*create)(YControl& owner);
};

template <class Layout>
YLayout& CreateLayout(YControl& owner) {
    return owner.AddLayout<Layout>();
}

template <class Control>
YControl& CreateControl(YControl& parent) {
    return parent.Add<Control>(YString{});
}

constexpr LayoutCreator kLayouts[] = {
    {u"grid", CreateLayout<YLayoutGrid>},         {u"top", CreateLayout<YLayoutTop>},
    {u"left", CreateLayout<YLayoutLeft>},         {u"right", CreateLayout<YLayoutRight>},
    {u"bottom", CreateLayout<YLayoutBottom>},     {u"corner", CreateLayout<YLayoutCorner>},
    {u"vertical", CreateLayout<YLayoutVertical>}, {u"horizontal", CreateLayout<YLayoutHorizontal>},
    {u"overlay", CreateLayout<YLayoutSwitch>},    {u"occupyborder", CreateLayout<YLayoutOccupyBorder>},
};

constexpr ControlCreator kPlainControls[] = {{u"control", CreateControl<YControl>},
                                             {u"container", CreateControl<YContainer>}};

std::span<const ControlCreator> givenControls;
std::span<const ValueCreator> givenValues;

template <class Creator>
const Creator* Find(std::span<const Creator> table, const YString& name) {
    const auto found =
        std::ranges::find_if(table, [&](const Creator& entry) { return EqualsNoCase(name, entry.name); });
    return found == table.end() ? nullptr : &*found;
}

const ControlCreator* FindControl(const YString& name) {
    const ControlCreator* plain = Find<ControlCreator>(kPlainControls, name);
    return plain ? plain : Find(givenControls, name);
}

void LoadControl(YControl& control, const YXmlItem& element, bool addToLayout) {
    control.LoadXml(element);
    const YControl& parent = *control.GetParent();
    YLayout* layout = parent.GetLastLayout();
    if (!addToLayout || !layout || parent.GetClientControl() == &control) return;
    layout->AddControl(control);
    layout->LoadControlXml(control, element);
}

}  // namespace

void YXmlLoader::Initialize(std::span<const ControlCreator> controls, std::span<const ValueCreator> values) {
    givenControls = controls;
    givenValues = values;
}

void YXmlLoader::CreateChildren(YControl& parent, const YXmlItem& element, bool addToLayout) {
    for (const YXmlItem& item : element.SubItems()) {
        if (const LayoutCreator* layout = Find<LayoutCreator>(kLayouts, item.GetName())) {
            layout->create(parent).LoadXml(item);
            CreateChildren(parent, item, true);
        } else if (const ControlCreator* control = FindControl(item.GetName())) {
            LoadControl(control->create(parent), item, addToLayout);
        }
    }
}

std::unique_ptr<YValue> YXmlLoader::CreateValue(const YXmlItem& element) {
    const ValueCreator* value = Find(givenValues, element.GetRequiredAttribute(u"type"));
    return value ? value->create(element) : nullptr;
}

}  // namespace ondrima
