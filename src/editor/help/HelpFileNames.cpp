/*
 * Builds file names from product names and control ids by plain text replacement, without looking
 * at the disk; whether a name is free is for the caller to find out.
 */
#include "editor/help/HelpFileNames.h"

#include "gui/controls/YControl.h"

namespace ondrima {

YString WithoutMakerName(YString name) {
    name.ReplaceNoCase(u"Tavrinko ", {});
    return name;
}

YString ToFileName(const YString& name) {
    constexpr std::u16string_view kUnfit = u"\\:*?\"<>|#%&";
    YString fileName;
    // "Dry/Wet: 50%" becomes "DryWet_ 50_". Control characters also become '_'.
    for (const char16_t unit : name)
        if (unit != u'/') fileName += unit < u' ' || kUnfit.find(unit) != kUnfit.npos ? u'_' : unit;
    return fileName;
}

YString GetControlPathName(const YControl& control, int maximumLength) {
    YString path;
    for (const YControl* level = &control; level; level = level->GetParent()) {
        // A level without an id adds no '_' either: "Main", "" and "Gain", cut to 3, give
        // "Mai_Gai".
        if (level->GetId().IsEmpty()) continue;
        const YString name = level->GetId().SubString(0, maximumLength < 0 ? kWholeText : maximumLength);
        path = path.IsEmpty() ? name : name + u'_' + path;
    }
    return path;
}

}  // namespace ondrima
