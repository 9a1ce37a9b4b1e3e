/*
 * Keeps the names of the thread priorities in one table, built on first use, and turns a name into
 * a priority.
 */
#pragma once

#include "base/core/NamedEnum.h"
#include "base/core/YThread.h"

namespace ondrima {

inline const EnumNameTable& NamesOf(YThread::Priority) {
    static const EnumNameTable names{u"Idle", u"Lowest", u"Low", u"Normal", u"High", u"Highest", u"Critical"};
    return names;
}

inline YThread::Priority ParseThreadPriority(std::u16string_view name) {
    return ParseEnum<YThread::Priority>(name);
}

}  // namespace ondrima
