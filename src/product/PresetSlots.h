#pragma once

#include <array>
#include <atomic>
#include <optional>

#include "audio/plugin/PendingRequests.h"
#include "base/text/YXmlItem.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

class YAudioEffectPluginToAudioPluginAdapter;

/// The quick presets A to H, by their indexes 0 to 7. The plug-in's live settings are those of the current slot, and
/// go into it when it is left. Each operation says its thread; those that store or load wait for the state lock, and
/// those that load for the plug-in lock too.
class PresetSlots {
public:
    static constexpr int kCount = 8;

    explicit PresetSlots(YAudioEffectPluginToAudioPluginAdapter& owner) : plugin(owner) {}

    static YString NameOf(int slot) { return YString() + static_cast<char16_t>(u'A' + slot); }

    /// Fills every slot with the live settings. Before anything else.
    void Initialize();
    /// The current slot's index and the other slots, in the host's state. The caller holds the state lock, and to load
    /// the plug-in lock too, and has begun the load for the requests. A load drops the slot that was wanted before it.
    void Store(YXmlStore store);

    int GetCurrent() const { return current; }
    /// The one that was left last, or B before any switch.
    int GetPrevious() const { return previous; }

    /// Leaves the current slot for another, and sends its parameters to the host. Not while a morph runs.
    /// User-interface thread.
    void SwitchTo(int slot);
    // Any thread.
    /// Hands the live settings over to another slot, storing and loading nothing.
    void MakeCurrent(int slot);
    /// Brings the current slot's own copy up to date.
    void StoreCurrent();
    /// As they were when the slot was last left or stored.
    YXmlItem GetSettings(int slot) const;

    // ---- A slot wanted by a program change, which the user-interface thread switches to later.

    /// Notes a slot for SwitchToWanted, in place of any noted before, unless a morph runs. Any thread, the audio thread
    /// too: it takes no lock and no memory.
    void NoteWanted(int slot);
    /// The slot noted last, which no later call finds again; nothing if none has been noted since.
    std::optional<PendingRequest> TakeWanted();
    /// Switches to a slot that TakeWanted gave, unless the host's state has been loaded or the editor closed since it
    /// was noted. User-interface thread.
    void SwitchToWanted(const PendingRequest& wanted);
    /// As the editor closes. Any thread; it takes no lock.
    void ForgetWanted();

    /// While a morph runs, its corners and its current slot stay: a program change switches nothing.
    void SetMorphing(bool on) { morphing = on; }
    /// How many times the host's state has been loaded, which replaces the live settings and the slots.
    int GetStateLoads() const { return stateLoads; }

    /// What the editor's selector shows and writes. It differs from the current slot only until SwitchTo.
    std::atomic<int> requested = 0;

private:
    /// SwitchTo, if `stillWanted` agrees under the state lock.
    template <class Condition>
    void Switch(int slot, Condition stillWanted);

    YAudioEffectPluginToAudioPluginAdapter& plugin;
    /// Apart from what the selector shows, which every switch sets to its own slot, so that a program change during a
    /// switch is not lost.
    PendingRequests::Entry wanted;

    // These change under the state lock.
    std::array<YXmlItem, kCount> slots;
    std::atomic<int> current = 0;
    std::atomic<int> previous = 1;
    std::atomic<int> stateLoads = 0;
    /// Set and cleared by the morph on the user-interface thread, without a lock; a switch looks at it again under the
    /// state lock.
    std::atomic<bool> morphing = false;
};

}  // namespace ondrima
