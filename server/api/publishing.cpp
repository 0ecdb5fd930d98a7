// Publishing a level, and its removal by its author.
#include <functional>

#include "level_file/level.h"
#include "server/api/handlers.h"
#include "server/validation.h"

namespace kestrane::backend {
namespace {

constexpr UnixTime kDay = 24 * 3600;
constexpr std::string_view kNewLevels = "new_level";
constexpr std::string_view kNewLevelsFromAddress = "new_level_address";
constexpr std::string_view kUploaded = "upload";
/// As long as a draft is kept.
constexpr UnixTime kUploadSpan = 10 * 60;

Draft open_draft(Store& store, const Player& author, std::string_view name, UnixTime now) {
    if (store.levels.is_taken(name)) throw Refusal(Status::conflict, "the name is taken");
    return store.drafts.load(author.id, name, now);
}

/// Both the text's key and the confirmation name the vehicle, and the game finds the text only if they agree.
void set_vehicle(Draft& draft, int vehicle, bool already_named) {
    if (already_named && draft.level.vehicle != vehicle) throw Refusal(Status::conflict, "the vehicles differ");
    draft.level.vehicle = vehicle;
}

void expect_author(const Listing& level, const Player& player) {
    if (level.author != player.id) throw Refusal(Status::forbidden, "the level is another player's");
}

void expect_removal_password(const Call& call) {
    const std::string& password = call.service.config().removal_password;
    if (!same_secret(call.text("pass"), password) || password.empty()) {
        throw Refusal(Status::forbidden, "wrong removal password");
    }
}

/// The game sends two requests for one removal. Whichever comes first does it all; the other finds nothing left.
Response remove_level(const Call& call, const Player& sender, std::string_view name) {
    const auto store = call.service.store();
    store->database.transaction([&] {
        if (const auto level = store->levels.find(name)) {
            expect_author(*level, sender);
            store->levels.remove(*level);
        }
    });
    return done();
}

/// Within the write's transaction, which holds the author: what the author has published, with `bytes` more, must
/// stay within the account's quota.
void expect_room(const Call& call, Store& store, const Player& author, std::size_t bytes) {
    if (store.players.stored(author.id) + static_cast<std::int64_t>(bytes) >
        call.service.config().storage_per_account) {
        throw Refusal(Status::too_many, "the account has published all it may store");
    }
}

/// Within the write's transaction, which then holds the counts: a level listed now, and its address, must stay
/// within their levels of the day. A removed level counts too, since its id is not given again.
void expect_new_level_allowed(const Call& call, Store& store, const Player& author) {
    const Config& config = call.service.config();
    if (!store.limits.claim(kNewLevels, std::to_string(author.id), 1, config.levels_per_day, call.now, kDay) ||
        !store.limits.claim(kNewLevelsFromAddress, call.request.client, 1, config.levels_per_address_per_day, call.now,
                            kDay)) {
        throw Refusal(Status::too_many, "too many new levels today; wait a day");
    }
}

/// Within the write's transaction, as the other limits: a text or picture that arrives counts for its address.
/// An account holds a few drafts at most, but an address may make new accounts, each with drafts of its own.
void expect_upload_allowed(const Call& call, Store& store, std::size_t bytes) {
    if (!store.limits.claim(kUploaded, call.request.client, static_cast<std::int64_t>(bytes),
                            call.service.config().upload_per_address, call.now, kUploadSpan)) {
        throw Refusal(Status::too_many, "too many levels sent from this address; wait a few minutes");
    }
}

/// The three requests of a level arrive at once on three connections, so each changes its draft in a transaction,
/// holding the author until its end: on servers that share a database the next one then finds what the first did.
/// Whether it is a trick level is read before, from the text that arrives or else the draft's, and again inside only
/// when another request has changed the draft's text meanwhile.
void change_draft(const Call& call, const Player& author, std::string_view name, std::string_view arriving_text,
                  const std::function<void(Store&, Draft&)>& change) {
    const auto store = call.service.store();
    const std::string drafted = arriving_text.empty() ? store->drafts.load(author.id, name, call.now).level.text : "";
    const std::string_view known = arriving_text.empty() ? std::string_view(drafted) : arriving_text;
    const bool known_trick = !known.empty() && is_trick_level(known);
    store->database.transaction([&] {
        store->players.hold(author.id);
        if (!arriving_text.empty()) expect_upload_allowed(call, *store, arriving_text.size());
        Draft draft = open_draft(*store, author, name, call.now);
        change(*store, draft);
        if (draft.complete()) {
            expect_room(call, *store, author, draft.level.text.size() + draft.level.picture.size());
            expect_new_level_allowed(call, *store, author);
            draft.level.trick = draft.level.text == known ? known_trick : is_trick_level(draft.level.text);
        }
        store->drafts.save(draft, call.now);
    });
}

}  // namespace

Response is_level_name_taken(const Call& call) {
    call.expect_level_table();
    return yes_or_no(call.service.store()->levels.is_taken(call.name("f")));
}

Response upload_picture(const Call& call) {
    const std::string& name = call.name("n");
    const Player author = call.sender();
    std::string picture = call.base64_body();
    if (!is_level_picture(picture)) throw Refusal(Status::bad_request, "the body is not a small JPEG picture");

    const auto store = call.service.store();
    store->database.transaction([&] {
        store->players.hold(author.id);
        expect_upload_allowed(call, *store, picture.size());
        if (const auto level = store->levels.find(name)) {  // its text and confirmation were quicker
            expect_author(*level, author);
            expect_room(call, *store, author, picture.size());
            if (!store->levels.add_picture(*level, picture)) {
                throw Refusal(Status::conflict, "the level has a picture");
            }
            return;
        }
        Draft draft = open_draft(*store, author, name, call.now);
        draft.level.picture = picture;  // a copy: the transaction may run again
        store->drafts.save(draft, call.now);
    });
    return done();
}

Response upload_level(const Call& call) {
    const LevelKey key = call.level_key("n");
    const Player author = call.sender_named(key.author);
    std::string text = call.base64_body();
    if (!is_level_text(text)) throw Refusal(Status::bad_request, "the body is not a level with a finish or a star");

    change_draft(call, author, key.name, text, [&](Store&, Draft& draft) {
        set_vehicle(draft, key.vehicle, draft.confirmed);
        draft.level.text = text;
    });
    return done();
}

Response confirm_level(const Call& call) {
    const std::string& name = call.name("l");
    const int vehicle = call.whole_number("v", 0, kLastVehicle);
    call.one_of("s", {"0"});
    const Player author = call.sender_named(call.name("n"));

    change_draft(call, author, name, "", [&](Store&, Draft& draft) {
        set_vehicle(draft, vehicle, !draft.level.text.empty());
        draft.confirmed = true;
    });
    return done();
}

Response remove_by_key(const Call& call) {
    const LevelKey key = call.level_key("a");
    const Player sender = call.sender_named(call.name("u"));
    if (key.author != sender.nick) throw Refusal(Status::forbidden, "the level is another player's");
    if (key.name != call.name("n")) refuse_value("a");
    return remove_level(call, sender, key.name);
}

Response remove_by_name(const Call& call) {
    call.expect_level_table();
    const std::string& name = call.name("f");
    return remove_level(call, call.sender(), name);
}

Response remove_by_key_with_password(const Call& call) {
    expect_removal_password(call);
    return remove_by_key(call);
}

Response remove_by_name_with_password(const Call& call) {
    expect_removal_password(call);
    return remove_by_name(call);
}

}  // namespace kestrane::backend
