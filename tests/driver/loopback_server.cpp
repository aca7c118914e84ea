/*
 * Serves canned replies over real HTTP, so that the game's web requests can be tested without an
 * outside network. The constructor binds a free port and starts a listener thread; `Serve` fills
 * the table of replies that `State::Answer` reads on the server's threads, noting each request as
 * it comes. One mutex guards the table, the requests and the closing flag. The destructor wakes
 * delayed replies before it stops the server and joins the listener.
 */
#include "driver/loopback_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "driver/words.h"

namespace driver {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        // Looked up without the query, which only the noted request keeps: "/gifts?a=1" finds
        // "/gifts".
        const auto served = Replies.find(request.path);
        // A copy, because `Serve` may replace the entry while the wait below has let go of the
        // mutex.
        const Reply reply = served == Replies.end() ? Reply{.Status = 404} : served->second;
        // Other requests can be answered during the delay, and closing cuts it short.
        OnClosing.wait_for(lock, std::chrono::duration<double>(reply.DelaySeconds), [this] { return Closing; });

        const std::tm date = fmt::gmtime(static_cast<std::time_t>(Clock.UtcSeconds() + reply.SecondsAhead));
        response.status = reply.Status;
        response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", date));
        if (!reply.Location.empty()) response.set_header("Location", reply.Location);
        if (!reply.Cut) return response.set_content(reply.Body, "application/octet-stream");
        response.set_content_provider(
            reply.Body.size(), "application/octet-stream",
            [body = reply.Body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t half = body.size() / 2;
                // A body of 10 bytes is announced as 10, but after 5 the provider gives up, which
                // breaks the transfer off.
                if (offset >= half) return false;
                sink.write(body.data() + offset, std::min(length, half - offset));
                return true;
            });
    }

    // Stays the first member, since `State{clock}` fills members in order.
    const engine::WallClock& Clock;
    httplib::Server Server;
    std::string Address;
    std::thread Listener;

    std::mutex Mutex;  ///< Guards all below.
    std::map<std::string, Reply> Replies;
    std::vector<std::string> Requests;
    bool Closing = false;
    std::condition_variable OnClosing;
};

LoopbackServer::LoopbackServer(const engine::WallClock& clock) : state_(new State{clock}) {
    httplib::Server& server = state_->Server;
    // Holds a bare pointer to the state, which is valid because the destructor joins the listener
    // before the state goes.
    const auto answer = std::bind_front(&State::Answer, state_.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw Failure("cannot listen on loopback");
    state_->Address = fmt::format("http://127.0.0.1:{}", port);
    state_->Listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->Mutex);
        // Set under the mutex, so that a reply about to wait cannot miss the notice.
        state_->Closing = true;
    }
    state_->OnClosing.notify_all();
    // The listener's thread returns only once the server stops, so joining first would hang.
    state_->Server.stop();
    state_->Listener.join();
}

const std::string& LoopbackServer::Address() const { return state_->Address; }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->Mutex);
    state_->Replies[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->Mutex);
    return state_->Requests;
}

}  // namespace driver
