#pragma once

#include <functional>
#include <utility>

#include "engine/main_thread.hpp"
#include "engine/routine.hpp"

namespace orvenda {

/// A callback that fulfils `future`, on whichever thread a service calls it.
template <class T>
std::function<void(T)> FulfilFromAnyThread(const Future<T>& future) {
    return [future](T value) {
        MainThread::Post([future, value = std::move(value)]() mutable { future.Fulfil(std::move(value)); });
    };
}

}  // namespace orvenda
