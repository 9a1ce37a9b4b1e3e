#include "gui/controls/YStyle.h"

#include "base/streams/YFile.h"

namespace ondrima {

YString YStyle::GetStylesFolder() const {
    return YFile::JoinPath(YFile::GetSystemPath(SystemPath::CommonData), u"YStyles");
}

}  // namespace ondrima
