/*
 * Runs web requests side by side on one curl multi handle. `Send` queues a request and hands back
 * an empty reply; `Poll` then drives curl, gives each finished result to its `Transfer` and fills
 * in the replies, so it must be called again and again. The caller's hold on the reply keeps a
 * request alive: once that is let go, the next `Poll` drops the transfer. `CanResolve` goes
 * another way, through the system's resolver.
 */
#include "platform/web/curl_web.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <netdb.h>

#include <chrono>
#include <future>
#include <list>
#include <thread>

#include "platform/system/desktop.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr std::chrono::seconds kLookUpWait{1};

// An empty text means success. The status counts only when curl itself succeeded: 404 gives "404
// not found", 503 gives "status 503" and 200 gives nothing.
std::string ErrorText(CURLcode result, long status) {
    switch (result) {
        case CURLE_OK: break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "couldn't resolve host";
        case CURLE_COULDNT_CONNECT: return "couldn't connect to host";
        case CURLE_OPERATION_TIMEDOUT: return "timed out";
        case CURLE_WRITE_ERROR: return "reply too large";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return "address not allowed";
        case CURLE_TOO_MANY_REDIRECTS: return "too many redirects";
        case CURLE_PEER_FAILED_VERIFICATION: return "certificate not trusted";
        default: return "transfer failed";
    }
    if (status == 404) return "404 not found";
    return status >= 400 ? fmt::format("status {}", status) : "";
}

/// Takes over a text that curl has made.
std::string Adopt(char* text) {
    const std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

/// Empty for what is no web address.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (IsWebAddress(url) && curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0);
    }
    const std::string host = Adopt(text);
    // curl keeps the brackets of an IPv6 host, which the system's look-up does not take: [::1]
    // becomes ::1.
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

// Joins the escaped pairs with &, so q = "a b" and n = 2 give q=a%20b&n=2.
std::string EncodeForm(const engine::WebRequest& request) {
    const auto escape = [](const std::string& text) {
        return Adopt(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    };
    std::string form;
    for (const auto& [name, value] : request.Form) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", escape(name), escape(value));
    }
    return form;
}

/// One request, from its start until its reply is filled in or abandoned.
class Transfer {
public:
    Transfer(CURLM* all, const engine::WebRequest& request, std::weak_ptr<engine::WebReply> reply)
        : all_(all), reply_(std::move(reply)), maxBytes_(request.MaxBytes) {
        // A refused address never reaches curl. Its result is set here, and `Settle` reports it at
        // the next `Poll` like that of a real transfer.
        if (!IsWebAddress(request.Url)) {
            result_ = request.Url.empty() ? CURLE_COULDNT_RESOLVE_HOST : CURLE_UNSUPPORTED_PROTOCOL;
            return;
        }
        Configure(request);
        if (curl_multi_add_handle(all_, handle_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
    }
    // The handle must leave the multi handle before it is cleaned up; removing one that was never
    // added does nothing.
    ~Transfer() {
        curl_multi_remove_handle(all_, handle_);
        curl_easy_cleanup(handle_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Notice(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == handle_) result_ = message.data.result;
    }

    /// Fills in the reply if it has come. True when there is no more to do.
    bool Settle() {
        const std::shared_ptr<engine::WebReply> reply = reply_.lock();
        // Nobody holds the reply any more, so the transfer can go even if curl is still at work on
        // it.
        if (!reply) return true;
        if (!result_) return false;

        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        *reply = {.IsDone = true, .Error = ErrorText(*result_, status), .Date = Date()};
        // curl counts a 404 as a success, so its body is passed on beside the error; a transfer
        // that broke off gives none of what it received.
        if (*result_ == CURLE_OK) reply->Body = std::move(body_);
        return true;
    }

private:
    void Configure(const engine::WebRequest& request) {
        curl_easy_setopt(handle_, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Rounded up because curl takes 0 for no limit: 0.0004 seconds become 1 ms.
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.TimeoutSeconds * 1000)));
        curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Drovane");
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a request would wait for its name look-up to end.
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        // A proxy named by the environment cannot reach this machine's own ports.
        if (HostOf(request.Url) == "127.0.0.1") curl_easy_setopt(handle_, CURLOPT_PROXY, "");
        // Setting the fields makes the request a POST. curl must copy them, as the encoded text is
        // gone at the end of this statement.
        if (!request.Form.empty()) curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        // `body_` never grows past `maxBytes_`, so the subtraction cannot wrap. With a limit of
        // 100 and 90 held, a piece of 11 bytes ends the transfer, and `ErrorText` calls it too
        // large.
        if (count > self.maxBytes_ - self.body_.size()) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    std::optional<std::int64_t> Date() const {
        curl_header* header = nullptr;
        // The -1 picks the last response, so after a redirect the date is that of the final
        // answer.
        if (curl_easy_header(handle_, "Date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
        const std::time_t date = curl_getdate(header->value, nullptr);
        return date < 0 ? std::nullopt : std::optional<std::int64_t>(date);
    }

    CURLM* all_;
    CURL* handle_ = curl_easy_init();
    std::weak_ptr<engine::WebReply> reply_;
    std::size_t maxBytes_;
    std::string body_;
    std::optional<CURLcode> result_;
};

class CurlWeb final : public engine::Web {
public:
    std::shared_ptr<const engine::WebReply> Send(const engine::WebRequest& request) override {
        auto reply = std::make_shared<engine::WebReply>();
        transfers_.emplace_back(all_.get(), request, reply);
        return reply;
    }

    void Poll() override {
        if (transfers_.empty()) return;
        int count = 0;
        curl_multi_perform(all_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(all_.get(), &count)) {
            for (Transfer& transfer : transfers_) transfer.Notice(*message);
        }
        // Comes last, because dropping a transfer removes its handle, and curl's messages must be
        // read before that.
        transfers_.remove_if([](Transfer& transfer) { return transfer.Settle(); });
    }

    bool IsBusy() const override { return !transfers_.empty(); }

    bool CanResolve(const std::string& url) override {
        const std::string host = HostOf(url);
        if (host.empty()) return false;

        // The system's look-up has no time limit, so it runs on a thread that we can walk away from.
        std::packaged_task<bool()> lookUp([host] {
            addrinfo* found = nullptr;
            if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return false;
            freeaddrinfo(found);
            return true;
        });
        std::future<bool> answer = lookUp.get_future();
        // The thread may outlive this call, hence its own copy of the host. Unlike one from
        // std::async, this future does not wait for the thread when it is destroyed.
        std::thread(std::move(lookUp)).detach();
        // Blocks the caller for up to `kLookUpWait`; a later answer counts as no.
        return answer.wait_for(kLookUpWait) == std::future_status::ready && answer.get();
    }

private:
    // Declared before `transfers_` and so destroyed after it, since each transfer uses it in its
    // destructor.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> all_{curl_multi_init(), curl_multi_cleanup};
    // A list, because curl holds each transfer's address for `Receive` and they may not move.
    std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<engine::Web> MakeCurlWeb() {
    // The static makes this run once, however many are made, and before `CurlWeb` creates its
    // multi handle.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlWeb>();
}

}  // namespace platform
