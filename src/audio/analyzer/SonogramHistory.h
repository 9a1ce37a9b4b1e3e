#pragma once

#include <vector>

#include "audio/analyzer/DisplaySpectrum.h"
#include "base/core/YLock.h"

namespace ondrima {

/// The spectra behind the sonogram: a ring with one for each row of pixels, and those that have been captured since the
/// last painting. Any thread; the lock is held only for copying, and no other is taken under it.
class SonogramHistory {
public:
    static constexpr int kMaxPending = 256;

    /// What CollectFrames has left in the ring.
    struct Ring {
        int rowCount = 0;     ///< 0 until SetRowCount, and again after ReleaseSonogram.
        int oldestRow = 0;    ///< The newest is the one before it.
        int newRowCount = 0;  ///< So many rows before the oldest have just been written.
    };

    /// False without rows, and while kMaxPending frames wait.
    bool HasRoom() const;
    /// Drops the frame if there is no room. Does not allocate.
    void Capture(const DisplaySpectrum& spectrum);

    /// Moves the frames that wait into the ring.
    Ring CollectFrames();
    /// Starts the capturing. After a change row 0 counts as the oldest; the rows that remain keep their spectra.
    void SetRowCount(int count);
    /// All zeros for a row that does not exist.
    DisplaySpectrum GetRow(int row) const;

    /// Frees everything, which stops the capturing.
    void ReleaseSonogram();

private:
    mutable YLock lock;
    std::vector<DisplaySpectrum> rows, pending;
    int writePosition = 0;
};

}  // namespace ondrima
