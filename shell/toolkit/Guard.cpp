/*
 * Holds one replaceable failure reporter and falls back to a line on stderr when none is installed
 * or the reporter itself throws.
 */
#include "shell/toolkit/Guard.h"

#include <cstdio>

namespace toolkit {

namespace {
std::function<void(const char*, const char*)>& reporter() {
    static std::function<void(const char*, const char*)> r;
    return r;
}
} // namespace

void setHandlerFailureReporter(std::function<void(const char*, const char*)> r) {
    reporter() = std::move(r);
}

// noexcept holds because a throwing reporter is caught and the stderr fallback is used.
void reportHandlerFailure(const char* where, const char* what) noexcept {
    try {
        if (reporter()) {
            reporter()(where, what);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "yarrowmind: %s failed: %s\n", where, what);
}

} // namespace toolkit
