#include "editor/presets/ExchangeWindow.h"

#include "audio/presets/OnlineExchange.h"
#include "gui/dialogs/YProgressWindow.h"

namespace ondrima {
namespace {

/// Opens its window at the first step that it is told of.
class ExchangeWindow {
public:
    explicit ExchangeWindow(YControl& over) : parent(&over) {}

    void operator()(int step, const YString& text) {
        if (!window) {
            window.emplace(CreateTextContent(text), parent, YProgressOptions{.maximum = kExchangeSteps});
            ShowModeless(*window);
        }
        window->SetProgress(step);
        // Unlike the bar, this paints at once, which shows the step before the wait for the server.
        window->SetText(CreateTextContent(text));
    }

private:
    ControlRef<> parent;
    std::optional<YProgressWindow> window;
};

}  // namespace

int ExchangePresetsNow(const YPresetManager& manager, YControl& parent) {
    ExchangeWindow window(parent);
    return RunOnlinePresetExchange(manager, MakerServer::Load(), std::ref(window));
}

bool ExchangePresetsIfDue(const YPresetManager& manager, YControl& parent) {
    ExchangeWindow window(parent);
    return RunExchangeIfDue(manager, std::ref(window));
}

}  // namespace ondrima
