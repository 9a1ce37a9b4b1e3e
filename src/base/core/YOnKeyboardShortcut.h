#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/YEvent.h"

namespace ondrima {

struct YOnKeyboardShortcutParams {
    YObject* sender = nullptr;
    int key = 0;
    /// The input event's button bits. Handlers get them without the three mouse buttons.
    uint8_t modifiers = 0;
    /// The pointer's position in window coordinates.
    int x = 0;
    int y = 0;
    /// The key is being offered before the focused child has seen it.
    bool early = false;
    /// Filled in from the shortcut that matched.
    int id = 0;
    int64_t value = 0;
};

struct YKeyboardShortcut {
    enum class Match : uint8_t { Exact, Subset };

    int key = 0;
    uint8_t modifiers = 0;
    /// Subset lets further modifiers be down.
    Match match = Match::Exact;
    bool early = false;
    /// Handed back to the handler.
    int id = 0;
    int64_t value = 0;

    bool Matches(const YOnKeyboardShortcutParams& pressed) const;
};

/// The keyboard shortcuts of a control: an event whose handlers each answer to one key combination.
class YOnKeyboardShortcut {
public:
    using Params = YOnKeyboardShortcutParams;

    /// As YEvent::Connect, for the keys that match `shortcut`.
    template <std::derived_from<YEventTarget> Target, EventHandler<Target, Params> Handler>
    void Connect(const YKeyboardShortcut& shortcut, Target* target, Handler handler) {
        AddShortcut(shortcut, target, BindHandler<Params>(target, std::move(handler)));
    }

    void Disconnect(YEventTarget* target) { event.Disconnect(target); }

    bool Matches(int key, uint8_t modifiers, bool early = false) const;

    /// Queues the key for every handler whose shortcut matches. False, with nothing queued, if none does.
    bool Post(Params pressed);

private:
    void AddShortcut(const YKeyboardShortcut& shortcut, YEventTarget* target, std::function<void(Params&)> handler);

    YEvent<Params> event;
    /// Each is owned by its handler, and so expires with the connection. Guarded by the library-wide lock.
    std::vector<std::weak_ptr<const YKeyboardShortcut>> shortcuts;
};

}  // namespace ondrima
