/*
 * Looks a service's name up in two maps of the same shape, the engine's options before the content
 * file, and stops at the first hit. A name in neither is reported as a problem.
 */
#include "foundation/services/service_urls.h"

#include <map>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/content/content.h"

namespace game {
namespace {

struct Services {
    std::map<std::string, std::string> Urls;

    static Services Read(const Json& json) {
        Services services;
        for (const std::string& name : json.Fields()) services.Urls[name] = json[name].As<std::string>();
        return services;
    }
};

}  // namespace

std::string ServiceUrl(const std::string& name) {
    for (const auto* urls : {&engine::Options().Urls, &Content<Services, "services.json">().Urls}) {
        // Being present is enough: an empty address in the options still hides the one in the
        // content.
        if (const auto found = urls->find(name); found != urls->end()) return found->second;
    }
    engine::ReportProblem("there is no service \"" + name + "\"");
    return {};
}

}  // namespace game
