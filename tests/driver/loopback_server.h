#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace driver {

/// A real HTTP server on 127.0.0.1, on threads of its own. What it does not serve is a 404.
class LoopbackServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body;
        std::string Location;  ///< For a redirect.
        double DelaySeconds = 0;
        std::int64_t SecondsAhead = 0;  ///< Of its Date header, against the clock.
        bool Cut = false;               ///< Promises the whole body and sends only its first half.
    };

    /// `clock` gives the Date headers, on the server's threads. Throws `Failure` when there is no port.
    explicit LoopbackServer(const engine::WallClock& clock);
    ~LoopbackServer();

    /// "http://127.0.0.1:40123"
    const std::string& Address() const;
    /// Answers GET and POST of `path` ("/gifts") so from now on.
    void Serve(const std::string& path, Reply reply);
    /// All so far, the oldest first: "GET /gifts?a=1", "POST /gifts code=7".
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace driver
