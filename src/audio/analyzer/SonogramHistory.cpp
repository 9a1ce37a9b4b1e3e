/*
 * Hands spectra from the analysis to the painting. Capture queues them, and CollectFrames writes
 * them into the ring in the order they came and tells where the newest lie. Until SetRowCount has
 * made rows, nothing is queued.
 */
#include "audio/analyzer/SonogramHistory.h"

#include <algorithm>

namespace ondrima {

bool SonogramHistory::HasRoom() const {
    // Capture calls this with the lock already held, so the lock has to admit its own thread
    // again.
    const YLocker locker(lock);
    return !rows.empty() && pending.size() < kMaxPending;
}

void SonogramHistory::Capture(const DisplaySpectrum& spectrum) {
    const YLocker locker(lock);
    if (HasRoom()) pending.push_back(spectrum);
}

SonogramHistory::Ring SonogramHistory::CollectFrames() {
    const YLocker locker(lock);
    const int rowCount = static_cast<int>(rows.size());
    for (const DisplaySpectrum& spectrum : pending) {
        rows[writePosition] = spectrum;
        // Without rows nothing can be pending, so this never divides by zero.
        writePosition = (writePosition + 1) % rowCount;
    }
    // With 100 rows and 256 frames, later frames overwrite earlier ones, and 100 rows are new.
    const Ring ring{rowCount, writePosition, std::min(rowCount, static_cast<int>(pending.size()))};
    pending.clear();
    return ring;
}

void SonogramHistory::SetRowCount(int count) {
    const YLocker locker(lock);
    if (count <= 0) return ReleaseSonogram();
    if (count == std::ssize(rows)) return;
    // Reserved here so that push_back in Capture need not allocate. Clearing the queue keeps the
    // room.
    pending.reserve(kMaxPending);
    rows.resize(count);
    writePosition = 0;
}

DisplaySpectrum SonogramHistory::GetRow(int row) const {
    const YLocker locker(lock);
    return row >= 0 && row < std::ssize(rows) ? rows[row] : DisplaySpectrum{};
}

void SonogramHistory::ReleaseSonogram() {
    const YLocker locker(lock);
    // Assigning an empty vector gives the memory back, which clear() would not.
    rows = std::vector<DisplaySpectrum>();
    pending = std::vector<DisplaySpectrum>();
    writePosition = 0;
}

}  // namespace ondrima
