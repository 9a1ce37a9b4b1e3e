#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ondrima {

/// While it lives, no file grows beyond ten bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit small{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
};

}  // namespace ondrima
