#include "editor/presets/PresetContent.h"

#include "audio/presets/PresetName.h"

namespace ondrima {

YContentDataRef GetPresetContent(YPresetOwner& owner, const YXmlItem& preset, YControl& control) {
    if (auto* pictured = dynamic_cast<YPicturedPresetOwner*>(&owner))
        return pictured->GetPresetContent(preset, control);
    const std::optional<YString> caption = GetPresetCaption(preset);
    return caption ? CreateTextContent(*caption) : YContentDataRef();
}

YContentDataRef CreatePresetPictureContent(std::shared_ptr<const YBitmap> picture, YFitFlags fit) {
    YContentDataRef content = CreateBitmapContent(*picture, fit);
    content.Edit().tag = std::move(picture);
    return content;
}

}  // namespace ondrima
