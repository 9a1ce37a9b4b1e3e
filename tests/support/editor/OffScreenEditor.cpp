/*
 * Runs the product's real editor inside a fake host, with all windows on an off-screen port. A
 * HostedInstance makes the plug-in and a host window, and OpenEditor puts the editor into it;
 * OffScreenEditor adds the window registry and settles, so a test starts with a painted editor.
 * Changes made through Automate and ResizeStyle settle again before they return.
 */
#include "support/editor/OffScreenEditor.h"

#include <cmath>

#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "gui/styles/YBaseStyle.h"
#include "product/Product.h"
#include "product/ProductStyle.h"
#include "support/common/Signals.h"

namespace ondrima {

HostedInstance::HostedInstance(OffScreenPort& port)
    : screen(port),
      hostWindow(port.Create(u"Host", {40, 40, 1439, 1139}, false)),
      instance(CreatePluginInstance()),
      plugin(static_cast<YTavrinkoAudioEffectPlugin&>(*instance)),
      equalizer(static_cast<YGraphicalEqualizerAudioEffectPlugin&>(*plugin.GetEffect())) {
    plugin.SetSampleRate(kSampleRate);
    plugin.InitProcessing();
}

HostedInstance::~HostedInstance() {
    // The editor goes before the host window it was opened in.
    plugin.DestroyEditor();
    screen.Destroy(hostWindow);
}

void HostedInstance::OpenEditor() {
    screen.Show(hostWindow, WindowPort::ShowState::Normal);
    if (!hostedEditor.GetSize() || !hostedEditor.Open(reinterpret_cast<void*>(hostWindow)))
        throw YException("The editor did not open.");
    Editor().FocusWindow();
}

// The frequency axis is logarithmic over three decades, from 20 to 20000 Hz: 200 Hz lies a third
// of the way across, and a value of 0 halfway up.
YPoint HostedInstance::GraphPoint(double hertz, double value) const {
    const YRect& plot = Graph().GetPlotArea();
    const double across = std::log(hertz / 20) / std::log(1000.0), up = (value + 1) / 2;
    return {plot.left + static_cast<int>(std::lround(across * (plot.right - plot.left))),
            plot.bottom - static_cast<int>(std::lround(up * (plot.bottom - plot.top)))};
}

// Plays one second of a quiet sine and compares levels over the last 0.4 seconds only, so the
// plug-in has 0.6 seconds to settle. An output of twice the input's level gives about 6.02.
double HostedInstance::MeasureGain(double hertz) {
    constexpr int kFrames = 48000, kSettledFrames = 19200;
    const std::vector<float> sine = Sine(kFrames, hertz / kSampleRate, 0.01);
    const Channels output = host.Play({sine, sine}, 512);
    return 20 * std::log10(RootMeanSquare(std::span(output[0]).last(kSettledFrames)) / RootMeanSquare(sine));
}

YXmlItem HostedInstance::SaveState() const {
    YXmlItem state(u"settings");
    plugin.Store(YXmlStore::Saving(state));
    return state;
}

// The base order matters: OffScreenGui makes the port that HostedInstance is then given.
OffScreenEditor::OffScreenEditor() : OffScreenGui(LoadUserStyle), HostedInstance(port) {
    EquipWindowSystem(registry);
    OpenEditor();
    Settle();
}

YControl& OffScreenEditor::CaptionButton(const YString& name, YControl* owner) {
    if (!owner) owner = &Editor();
    for (const auto& button : owner->GetAddedCaptionButtons())
        if (YButton* shown = button->name == name ? owner->GetStyle().GetCaptionButtonTag(*button) : nullptr)
            return *shown;
    throw YException(YString(u"There is no such caption button: ") + name);
}

void OffScreenEditor::Automate(int index, double value) {
    plugin.SetParameter(index, value, false);
    plugin.UpdatePendingEditors();
    Settle();
}

YBaseStyle& OffScreenEditor::ResizeStyle(int percentX, int percentY) {
    auto& style = dynamic_cast<YBaseStyle&>(Editor().GetStyle());
    YXmlItem settings;
    // Starts from the current settings, so that only the two sizes change; 150 percent is stored
    // as 1.5.
    style.SaveSettings(settings);
    settings.SetAttributeDouble(u"ResizeX", percentX / 100.0);
    settings.SetAttributeDouble(u"ResizeY", percentY / 100.0);
    style.YBaseStyle::LoadSettings(settings);
    style.LoadDefinition(registry);
    registry.RefreshStyleWindows(&style);
    Settle();
    return style;
}

OffScreenPort& InstallOffScreenWindows() {
    auto port = std::make_unique<OffScreenPort>();
    // Taken before the pointer is moved away; the port itself stays where it is.
    OffScreenPort& screen = *port;
    YWindows::CreateGlobal(static_cast<YWindowsModule&>(YModule::Instance()), LoadUserStyle(), std::move(port));
    return screen;
}

}  // namespace ondrima
