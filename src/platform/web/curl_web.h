#pragma once

#include <memory>

#include "engine/ports.h"

namespace platform {

/// Requests over the network. It speaks only http and https, also after a redirect, and checks certificates.
std::unique_ptr<engine::Web> MakeCurlWeb();

}  // namespace platform
