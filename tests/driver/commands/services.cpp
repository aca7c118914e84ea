// The web as the game finds it.
#include <algorithm>
#include <filesystem>

#include "app/folders.h"
#include "driver/commands/commands.h"
#include "platform/graphics/file_assets.h"

namespace driver {
namespace {

// With an address A, "{server}/a {server}/b" becomes "A/a A/b". The search goes on from the start
// of the address just put in, so the address must never hold the mark itself, or the loop would
// not end.
std::string WithServerAddress(std::string text, const std::string& address) {
    constexpr std::string_view kMark = "{server}";
    for (std::size_t at = 0; (at = text.find(kMark, at)) != text.npos;) text.replace(at, kMark.size(), address);
    return text;
}

// The picture is decoded and encoded anew, so the reply is a PNG however the asset is stored.
std::string PictureAsPng(const std::string& name) {
    platform::FileAssets assets(game::AssetsFolder());
    const std::optional<engine::Pixels> pixels = assets.LoadPicture(name);
    if (!pixels) throw Failure("there is no picture file " + name);
    return assets.EncodePng(*pixels);
}

// The options may come in any order, and those not given keep the defaults of `Reply`. Of several
// bodies the last one wins. `driver.Server` must exist already, because its address goes into the
// body.
LoopbackServer::Reply ReadReply(const Driver& driver, Words& words) {
    LoopbackServer::Reply reply;
    while (!words.AtEnd()) {
        if (words.Take("status")) {
            reply.Status = words.Integer();
        } else if (words.Take("delay")) {
            reply.DelaySeconds = words.Number();
        } else if (words.Take("ahead")) {
            reply.SecondsAhead = words.Integer();
        } else if (words.Take("cut")) {
            reply.Cut = true;
        } else if (words.Take("body")) {
            reply.Body = words.Text();
        } else if (words.Take("file")) {
            reply.Body = ReadFile(std::filesystem::path(driver.FixtureFolder) / words.Word());
        } else if (words.Take("picture")) {
            reply.Body = PictureAsPng(words.Word());
        } else {
            // Nothing is taken from `words` in this branch. The loop relies on `ExpectEnd` to
            // throw for the unknown word.
            words.ExpectEnd();
        }
    }
    // Done after the loop, so that the mark works in a fixture file as well as in a body written
    // in the script.
    reply.Body = WithServerAddress(std::move(reply.Body), driver.Server->Address());
    return reply;
}

void Serve(Driver& driver, Words& words) {
    const std::string name = words.Word();
    const bool isService = std::ranges::count(game::kServiceNames, name) > 0;
    if (!isService && !name.starts_with('/')) throw game::UsageError(name + " is neither a service nor a path");
    // One server is made at the first `serve` and kept for later ones. It has to be there before
    // `ReadReply` runs.
    if (!driver.Server) driver.Server = std::make_unique<LoopbackServer>(driver.Game.Clock);

    const std::string path = isService ? "/" + name : name;
    driver.Server->Serve(path, ReadReply(driver, words));
    // A service's own address is turned to the server, so "serve N" answers at "/N" and the game's
    // address for N leads there. A bare path is just served, and something else has to point at
    // it, such as a body with the server's mark.
    if (isService) driver.Game.Launch().Urls[name] = driver.Server->Address() + path;
}

// Neither command starts the game, so a script can prepare replies and the network before the
// first request.
constexpr Command kCommands[] = {
    {"serve NAME|/PATH [status N] [delay S] [ahead S] [cut] [file FILE | picture NAME | body TEXT]", Serve, false},
    {"network on|off", [](Driver& driver, Words& words) { driver.Game.Net.Connected = words.Either("on", "off"); },
     false},
};

}  // namespace

Commands ServiceCommands() { return kCommands; }

}  // namespace driver
