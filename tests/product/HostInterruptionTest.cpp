// Our menus and dialogs run the host's messages too, so the host may close the editor or remove the plug-in under them.

#include <algorithm>
#include <optional>
#include <random>

#include "editor/presets/ShowPresetWindow.h"
#include "gui/dialogs/MessageBoxes.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

using HostInterruptionTest = EditorTest;

TEST_F(HostInterruptionTest, ClosingEndsADialogOverThePresetWindow) {
    ShowPresetWindow(plugin.GetPresetManager(), Editor());
    Settle();
    const ControlRef presets(&FrontWindow());
    Then([&] { hostedEditor.Close(); });
    EXPECT_FALSE(QuestionBox(u"Sure?", presets));

    OpenEditor();
    EXPECT_TRUE(presets && presets->IsWindowVisible());
}

TEST_F(HostInterruptionTest, AnInstanceMayBeRemovedAtAnyMoment) {
    hostedEditor.Close();
    std::optional<HostedInstance> other;
    const auto replace = [&] {
        other.emplace(port);
        other->OpenEditor();
        other->Find(u"SetAGC").SetEnabled(false);  // It takes four real seconds.
    };
    replace();

    std::mt19937 random(1);
    int removals = 0;
    FeedRandomEvents(1, 400, [&] {
        const auto shown = std::ranges::count_if(windowSystem.GetWindows(), &YControl::IsWindowVisible);
        if (shown == 1 && random() % 6 == 0) {
            // Random clicks would seldom get this far.
            switch (random() % 3) {
                case 0: return other->plugin.OpenControllerEditor();
                case 1: return ShowPresetWindow(other->plugin.GetPresetManager(), other->Editor());
                default: return other->plugin.ShowMainMenu();
            }
        }
        if (shown > 1 && random() % (shown > 2 ? 6 : 30) == 0) {
            if (++removals % 2) other->hostedEditor.Close();
            replace();
        }
    });
    EXPECT_GT(removals, 1);
}

}  // namespace
}  // namespace ondrima
