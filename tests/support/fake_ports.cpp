/*
 * Stands in for a store, a sound output, the web and a device, answering at once from memory.
 */
#include "support/fake_ports.h"

namespace test {

bool FakeStore::Commit(const engine::StoredChanges& changes) {
    if (Fails) return false;
    ++Commits;
    for (const auto& [key, value] : changes) {
        // A change without a value is a removal, so the key comes back only with a value.
        Values.erase(key);
        if (value) Values[key] = *value;
    }
    return true;
}

std::optional<float> FakeAudio::ClipLength(const std::string& clip) {
    return clip.starts_with("missing") || clip.ends_with("_3") ? std::nullopt : std::optional(1.0f);
}

std::shared_ptr<const engine::WebReply> FakeWeb::Send(const engine::WebRequest& request) {
    // The caller gets the same reply object that the test can fill in later.
    Exchanges.push_back({request, std::make_shared<engine::WebReply>()});
    return Exchanges.back().Reply;
}

bool FakeDevice::OpenLink(const std::string& url) {
    Links.push_back(url);
    return true;
}

}  // namespace test
