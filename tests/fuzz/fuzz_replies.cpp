// Any bytes as a game server's reply, through every decoder.
#include <cstdint>
#include <string>

#include "platform/files/json.h"
#include "shell/server/replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrane;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    (void)decode_text(reply);
    (void)decode_number(reply);
    (void)decode_experience(reply);
    (void)decode_truth(reply);
    (void)decode_server_clock(reply);
    (void)decode_score_rows(reply);
    (void)decode_rank_rows(reply);
    const Json json = Json::parse(reply);
    (void)level_row_from(json);
    for (const Json& row : json.items()) (void)level_row_from(row);
    return 0;
}
