// The boundary of every event handler: nothing thrown inside gets out.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace toolkit {

// Runs a handler; an exception it throws ends that handler and is reported
// to whoever was installed with setHandlerFailureReporter (stderr by default).
void reportHandlerFailure(const char* where, const char* what) noexcept;
void setHandlerFailureReporter(std::function<void(const char*, const char*)> reporter);

template <typename F, typename... Args>
void guarded(const char* where, F&& handler, Args&&... args) noexcept {
    try {
        if (handler) {
            handler(std::forward<Args>(args)...);
        }
    } catch (const std::exception& e) {
        reportHandlerFailure(where, e.what());
    } catch (...) {
        reportHandlerFailure(where, "unknown exception");
    }
}

} // namespace toolkit
