#pragma once

#include <memory>
#include <thread>

#include "platform/core/PerRun.h"

/// The run's implementation of an outside service: the local one, unless a test has put its own here before
/// the game starts. Another thread must be given a copy of the pointer.
template <class Service>
std::shared_ptr<Service>& Vendor() {
    static PerRun<std::shared_ptr<Service>> service;
    if (!*service) *service = Service::MakeLocal();
    return *service;
}

/// The local services report from another thread, as real ones do, but wait for it so that runs repeat.
template <class Report>
void FromAnotherThread(Report report) {
    std::thread(report).join();
}
