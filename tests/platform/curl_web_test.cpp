/*
 * Tests the curl web client against a loopback server, and once against an openssl server for its
 * certificate check. Send starts a request and returns a reply, which is filled in while Poll is
 * called; Fetch runs that loop until the client is idle. The tests then compare error texts,
 * bodies, dates and the requests the server has noted.
 */
#include "platform/web/curl_web.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "driver/files.h"
#include "driver/loopback_server.h"
#include "driver/stand_ins.h"

namespace platform {
namespace {

class CurlWebTest : public testing::Test {
protected:
    engine::WebReply Fetch(const engine::WebRequest& request) {
        const auto reply = Web->Send(request);
        // Send must not finish a reply at once, even for an empty address: failures arrive through
        // Poll as well.
        EXPECT_FALSE(reply->IsDone);
        for (; Web->IsBusy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) Web->Poll();
        EXPECT_TRUE(reply->IsDone);
        return *reply;
    }
    std::string At(const std::string& path) { return Server.Address() + path; }

    // Members are built in this order and destroyed in reverse, so the clock is there before the
    // server takes it, and the client goes before both.
    driver::ScriptClock Clock{1'805'619'600};
    driver::LoopbackServer Server{Clock};
    std::unique_ptr<engine::Web> Web = MakeCurlWeb();
};

TEST_F(CurlWebTest, GetsThroughARedirectAndPostsAForm) {
    // The redirect's date runs 99 seconds ahead, so the check on Date shows that it comes from the
    // final answer.
    Server.Serve("/old", {.Status = 302, .Body = "moved", .Location = At("/new"), .SecondsAhead = 99});
    Server.Serve("/new", {.Body = "12345"});

    // The limit equals the five bytes of the body, which still fits; the next test sends six
    // against the same limit.
    const engine::WebReply reply = Fetch({.Url = At("/old"), .MaxBytes = 5});
    EXPECT_EQ(reply.Error, "");
    EXPECT_EQ(reply.Body, "12345");
    EXPECT_EQ(reply.Date, Clock.UtcSeconds());

    EXPECT_EQ(Fetch({.Url = At("/new"), .Form = {{"a b", "1&c=2"}, {"name", "آ"}}}).Error, "");
    // Names and values are percent-encoded, so an & or = inside a value cannot be taken for a
    // separator, and the last letter goes out as its two UTF-8 bytes.
    EXPECT_EQ(Server.Requests().back(), "POST /new a%20b=1%26c%3D2&name=%D8%A2");
}

TEST_F(CurlWebTest, NamesEachFailure) {
    Server.Serve("/broken", {.Status = 500});
    Server.Serve("/slow", {.DelaySeconds = 60});
    Server.Serve("/large", {.Body = "123456"});
    // The limit on schemes has to hold after a redirect too, not only for the address first asked
    // for.
    Server.Serve("/to-file", {.Status = 302, .Location = "file:///etc/hostname"});
    Server.Serve("/to-ftp", {.Status = 302, .Location = "ftp://127.0.0.1:1/"});
    Server.Serve("/circle", {.Status = 302, .Location = At("/circle")});

    const std::pair<engine::WebRequest, std::string> cases[] = {
        {{""}, "couldn't resolve host"},
        {{"http://127.0.0.1:1/"}, "couldn't connect to host"},
        {{At("/nothing")}, "404 not found"},
        {{At("/broken")}, "status 500"},
        {{.Url = At("/slow"), .TimeoutSeconds = 0.05f}, "timed out"},
        {{.Url = At("/large"), .MaxBytes = 5}, "reply too large"},
        {{"file:///etc/hostname"}, "address not allowed"},
        {{At("/to-file")}, "address not allowed"},
        {{At("/to-ftp")}, "address not allowed"},
        {{At("/circle")}, "too many redirects"},
    };
    for (const auto& [request, error] : cases) {
        const engine::WebReply reply = Fetch(request);
        EXPECT_EQ(reply.Error, error) << request.Url;
        // A failed reply carries no body, not even the part that had arrived before the limit was
        // passed.
        EXPECT_EQ(reply.Body, "") << request.Url;
    }
}

/// A port of this machine's that nobody listens on now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port, getsockname tells which one, and closing the socket
    // gives it up for the server.
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(CurlWebTest, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const driver::TemporaryFolder folder;
    const std::string key = folder.Path() + "/key.pem", certificate = folder.Path() + "/certificate.pem";
    // The certificate is signed by its own key, valid for a day and made out for this very
    // address, so the missing authority is what is left to object to.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                           "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                           key + " -out " + certificate + " 2>/dev/null")
                              .c_str()),
              0);
    const std::string port = std::to_string(FreePort());
    const pid_t server = fork();
    if (server == 0) {
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", ("127.0.0.1:" + port).c_str(), "-cert",
               certificate.c_str(), "-key", key.c_str(), nullptr);
        // Reached only if execlp fails; _exit ends the child without running the cleanup it has
        // copied from the test process.
        _exit(127);
    }
    ASSERT_GT(server, 0);

    std::string error = "couldn't connect to host";
    // The server needs a moment before it listens, so a refused connection is tried again, up to
    // 100 times with 50 ms between. Any other result ends the loop.
    for (int tries = 0; tries < 100 && error == "couldn't connect to host"; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        error = Fetch({"https://127.0.0.1:" + port + "/"}).Error;
    }
    kill(server, SIGTERM);
    // Collects the ended child, so that no zombie process stays behind.
    waitpid(server, nullptr, 0);
    EXPECT_EQ(error, "certificate not trusted");
}

TEST_F(CurlWebTest, AbandonsARequestThatNobodyWaitsFor) {
    Server.Serve("/slow", {.DelaySeconds = 60});
    auto reply = Web->Send({At("/slow")});
    Web->Poll();
    EXPECT_TRUE(Web->IsBusy());
    // The test held the reply; once it is dropped, the next Poll gives the request up instead of
    // waiting out the 60 seconds.
    reply.reset();
    Web->Poll();
    EXPECT_FALSE(Web->IsBusy());
}

TEST_F(CurlWebTest, LooksUpTheHostOfAnAddress) {
    EXPECT_TRUE(Web->CanResolve(At("/time")));
    EXPECT_FALSE(Web->CanResolve(""));
    // The host is a plain loopback number, so it is the scheme that is refused.
    EXPECT_FALSE(Web->CanResolve("file://127.0.0.1/etc"));
}

}  // namespace
}  // namespace platform
