#pragma once

#include <cstdio>
#include <cstdlib>

// The native builds run under a sanitizer, and check the rules that the code relies on; the product does not.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ONDRIMA_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ONDRIMA_CHECKED 1
#endif
#endif

/// In a checked build, ends the process with a message when a rule that the code relies on does not hold, as a member
/// touched without the lock that guards it. Elsewhere it costs nothing, and the condition is not evaluated.
#if defined(ONDRIMA_CHECKED)
#define ONDRIMA_EXPECT(condition) \
    ((condition) ? void()         \
                 : (std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition), std::abort()))
#else
#define ONDRIMA_EXPECT(condition) ((void)0)
#endif
