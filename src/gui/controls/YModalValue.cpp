#include "gui/controls/YModalValue.h"

#include "base/core/NamedEnum.h"

namespace ondrima {

const EnumNameTable& NamesOf(YModalValue) {
    static const EnumNameTable names{u"none", u"ok", u"cancel", u"yes", u"no"};
    return names;
}

}  // namespace ondrima
