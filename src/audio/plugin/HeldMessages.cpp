#include "audio/plugin/HeldMessages.h"

namespace ondrima {
namespace {

constexpr std::uint64_t kMask = HeldMessages::kRoom - 1;
static_assert((HeldMessages::kRoom & kMask) == 0, "The places wrap round by a mask");

}  // namespace

HeldMessages::HeldMessages() : cells(std::make_unique<Cell[]>(kRoom)) {
    for (int place = 0; place < kRoom; ++place) cells[place].turn.store(place, std::memory_order_relaxed);
}

bool HeldMessages::Note(const Held& held) {
    std::uint64_t place = noted.load(std::memory_order_relaxed);
    for (;;) {
        Cell& cell = cells[place & kMask];
        const std::uint64_t turn = cell.turn.load(std::memory_order_acquire);
        if (turn == place) {
            if (noted.compare_exchange_weak(place, place + 1, std::memory_order_relaxed)) {
                cell.held = held;
                cell.turn.store(place + 1, std::memory_order_release);
                return true;
            }
        } else if (turn < place) {
            return false;  // Still holds the one a round before.
        } else {
            place = noted.load(std::memory_order_relaxed);  // Another thread took the place.
        }
    }
}

std::optional<HeldMessages::Held> HeldMessages::Oldest() const {
    const std::uint64_t place = taken.load(std::memory_order_relaxed);
    const Cell& cell = cells[place & kMask];
    if (cell.turn.load(std::memory_order_acquire) != place + 1) return std::nullopt;
    return cell.held;
}

void HeldMessages::DropOldest() {
    const std::uint64_t place = taken.load(std::memory_order_relaxed);
    cells[place & kMask].turn.store(place + kRoom, std::memory_order_release);
    taken.store(place + 1, std::memory_order_release);
}

}  // namespace ondrima
