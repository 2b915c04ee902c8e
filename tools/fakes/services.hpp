#pragma once

#include <memory>

#include "platform/services.hpp"

namespace orvenda::fakes {

/// A fake of every service.
platform::Services MakeServices();

/// The fake behind a service, as in `fakes::As<fakes::Audio>(Platform().audio).Played()`.
template <class Fake, class Service>
Fake& As(const std::unique_ptr<Service>& service) {
    return dynamic_cast<Fake&>(*service);
}

}  // namespace orvenda::fakes
