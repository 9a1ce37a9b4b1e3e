#pragma once

// What F1 and the help button of a caption show. User-interface thread only.

#include "base/core/YString.h"

namespace ondrima {

class YControl;
enum class YHelpRequest;

/// The STML help of the control's caption buttons and children, each piece in a new paragraph. Not its own.
YString CollectControlInfoHelp(const YControl& control);

/// The control that answers for `subject`: itself, or the nearest ancestor that does not use its parent's help.
YControl& FindHelpControl(YControl& subject);

/// The STML document that explains `subject`; empty if there is nothing to say.
YString ComposeControlHelp(YControl& subject);

/// Runs the help viewer, from which the user may go on to the documentation in the web browser. A control without help
/// is silent about that unless the caption button asks. Failures are shown in an error box.
void ShowControlHelp(YHelpRequest request, YControl& subject, const YString& productName);

}  // namespace ondrima
