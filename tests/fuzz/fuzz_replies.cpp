// Any bytes as a game server's reply, through every decoder.
#include <cstdint>
#include <string>

#include "community/browser/list_requests.h"
#include "community/time_attack/round.h"
#include "platform/files/json.h"
#include "race/end/rules.h"
#include "race/replay/ghost_record.h"
#include "shell/server/replies.h"

// No result is checked: an input fails only by a crash, an escaping exception or a sanitizer's
// report.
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
    (void)community::decode_level_page(reply);
    (void)community::decode_race_level(reply);
    (void)race::decode_ghost(reply);
    (void)race::previous_rank_from(reply);
    const Json json = Json::parse(reply);
    (void)level_row_from(json);
    // The parsed document is tried as one row above and then item by item here, so a bare row and
    // a list of rows both reach the row decoder.
    for (const Json& row : json.items()) (void)level_row_from(row);
    return 0;
}
