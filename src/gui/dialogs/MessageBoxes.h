#pragma once

// Modal boxes over the window of `parent`, which may be null. An empty title gives the box's own. A message that is
// given as a string is plain text and already translated; a content may be STML. User-interface thread only.

#include "gui/controls/YContentDataRef.h"

namespace ondrima {

class YControl;

void InformationBox(const YContentDataRef& message, YControl* parent, const YString& title = {});
void InformationBox(const YString& message, YControl* parent, const YString& title = {});

void ErrorBox(const YContentDataRef& message, YControl* parent, const YString& title = {});
void ErrorBox(const YString& message, YControl* parent, const YString& title = {});

/// True only if the user chose Yes. Escape does not close it.
bool QuestionBox(const YContentDataRef& message, YControl* parent, bool yesIsDefault = true, const YString& title = {});
bool QuestionBox(const YString& message, YControl* parent, bool yesIsDefault = true, const YString& title = {});

}  // namespace ondrima
