/*
 * Puts a script between the game and the outside world: links and intents are only noted, web
 * requests can be cut off, and sound is silent or goes to a recording.
 */
#include "driver/stand_ins.h"

#include "platform/audio/speakers.h"
#include "platform/system/desktop.h"
#include "platform/web/curl_web.h"

namespace driver {

bool RecordingDevice::OpenLink(const std::string& url) {
    if (!platform::IsWebAddress(url)) return false;
    Links.push_back(url);
    return true;
}

void RecordingDevice::StartIntent(const engine::Intent& intent) {
    Intents.push_back(intent);
    OpenLink(intent.Data);
}

PluggedWeb::PluggedWeb() : web_(platform::MakeCurlWeb()) {}

std::shared_ptr<const engine::WebReply> PluggedWeb::Send(const engine::WebRequest& request) {
    // Unplugged, a blank request goes out in place of the real one, whose contents never reach
    // web_.
    return web_->Send(Connected ? request : engine::WebRequest{});
}

TappedAudio::TappedAudio(std::string soundsFolder)
    : soundsFolder_(std::move(soundsFolder)), output_(platform::MakeSilence(soundsFolder_)) {}

void TappedAudio::Present(const std::vector<engine::Voice>& voices, bool muffled) {
    audible_.clear();
    for (const engine::Voice& voice : voices) {
        if (voice.Gain > 0) audible_.push_back(voice.Clip);
    }
    output_->Present(voices, muffled);
}

void TappedAudio::RecordTo(const std::string& file) {
    // Replacing the output first ends the old recording before a new one opens, perhaps on the
    // same file.
    output_ = platform::MakeSilence(soundsFolder_);
    if (!file.empty()) output_ = platform::OpenRecorder(soundsFolder_, file);
}

}  // namespace driver
