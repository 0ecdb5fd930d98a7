// The network module's entry point, which the game finds by name once it has loaded the module.
#include "platform/net/http_module.h"
#include "platform/net/http_module/curl_transport.h"

extern "C" const kestrane::HttpModule* kestrane_http_module() {
    static constexpr kestrane::HttpModule kModule{kestrane::make_curl_transport, kestrane::curl_endpoint_of,
                                                  kestrane::curl_can_connect};
    return &kModule;
}
