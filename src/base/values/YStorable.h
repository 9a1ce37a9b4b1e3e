#pragma once

#include "base/core/YObject.h"
#include "base/core/YString.h"

namespace ondrima {

class YXmlItem;

/// Something that is kept as one attribute of its owner's element.
class YStorable : public YObject {
public:
    /// The storage text, which need not be what the user sees.
    virtual YString ToText() const = 0;
    virtual void FromText(const YString& text) = 0;
    /// True if that changed it.
    virtual bool ResetToDefault() = 0;

    /// Always true.
    virtual bool SaveXml(YXmlItem& element) const;
    /// An element without the attribute resets to the default.
    virtual void LoadXml(const YXmlItem& element);

    YString name = u"value";  ///< Of the attribute.
};

}  // namespace ondrima
