#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace ondrima {

class YControl;
class YValue;
class YXmlItem;

/// Builds controls, layouts and values from a GUI description, whose elements name them in any case:
///
///     <panel><top layoutspace="2"><button id="Reset"/></top></panel>
///
/// By itself it knows the layouts, "control" and "container". The other kinds come from folders that this one cannot
/// see, and are handed to Initialize. User-interface thread only.
class YXmlLoader {
public:
    struct ControlCreator {
        std::u16string_view name;
        /// Makes a child with its defaults and no id; the loader then has it read its element.
        YControl& (*create)(YControl& parent);
    };

    struct ValueCreator {
        std::u16string_view name;
        std::unique_ptr<YValue> (*create)(const YXmlItem& element);
    };

    /// The tables are borrowed, and replace those given before.
    static void Initialize(std::span<const ControlCreator> controls, std::span<const ValueCreator> values);

    /// Makes what each sub-element names, and passes over unknown ones, which a control may read for itself. With
    /// `addToLayout` the controls go into the parent's last layout. What was made before an exception stays.
    static void CreateChildren(YControl& parent, const YXmlItem& element, bool addToLayout = false);
    /// The value that the element's "type" names; null for an unknown one. Throws if there is no "type".
    static std::unique_ptr<YValue> CreateValue(const YXmlItem& element);
};

}  // namespace ondrima
