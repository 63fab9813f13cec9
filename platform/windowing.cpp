/*
 * Holds the one installed windowing backend in an atomic pointer, so any thread can fetch it after
 * install; windowing() asserts that one is installed.
 */
#include "platform/windowing.h"

#include <atomic>
#include <cassert>

namespace platform {

namespace {
std::atomic<WindowingBackend*> installed_backend{nullptr};
}

void install_windowing_backend(WindowingBackend* backend) { installed_backend.store(backend); }

WindowingBackend& windowing() {
    WindowingBackend* backend = installed_backend.load();
    assert(backend != nullptr && "no windowing backend installed");
    return *backend;
}

}  // namespace platform
