#pragma once

// What the C++ runtime keeps for each thread's exceptions, which the library gives back itself: a host's threads
// outlive it.

namespace ondrima {

/// The calling thread ends.
void ForgetThreadExceptions();

/// The library is being unloaded, and no other thread runs in it. Later exceptions share one record.
void ForgetAllThreadExceptions();

}  // namespace ondrima
