#pragma once

#include "gui/controls/YButton.h"

namespace ondrima {

/// A button with an icon, a bold caption and an explanation below it. Both texts are STML. Without an icon the column
/// stays, so that the texts of several such buttons line up.
class YButtonWithInfo : public YButton {
public:
    YButtonWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                    std::optional<YStdIcon> icon = {});
};

}  // namespace ondrima
