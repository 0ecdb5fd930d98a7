/*
 * Pays out a reward and, separately, draws it as a card; drawing grants nothing. Both functions
 * switch on the reward's type, so a new type needs a case in each. A card reward must carry a
 * card, since both dereference it, while money and experience use the amount.
 */
#include "collection/rewards/grant.h"

#include <fmt/format.h>

#include "collection/cards/card.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/server/server.h"
#include "shell/ui/look.h"

namespace kestrane::collection {
namespace {

constexpr int kExperienceResends = 3;
constexpr Color kCoinYellow{0.93, 0.93, 0};

void grant_experience(Game& game, int amount) {
    game.server.send(Request::post("/add_global_score.php?")
                         .param("n", game.gWS.nick)
                         .param("s", amount)
                         .without_headers()
                         .resends(kExperienceResends));
    // The display gets the new total here, whereas `add_money` gets a difference: a score of 120
    // and a grant of 30 give 150. It does not wait for the server's answer.
    game.hud.player_get_score_offline(game.gWS.score + amount);
}

}  // namespace

void grant(Game& game, const Reward& reward) {
    switch (reward.type) {
        case Reward::Type::card: OwnedCards::record(game.folders, {reward.card->name}); break;
        case Reward::Type::money: game.hud.add_money(reward.amount); break;
        case Reward::Type::xp: grant_experience(game, reward.amount); break;
    }
}

void add_reward_card(const Group& parent, Vec2 at, const Reward& reward) {
    const std::string label = fmt::format("+ {}", reward.amount);
    switch (reward.type) {
        case Reward::Type::card: add_card(parent, at, *reward.card); break;
        case Reward::Type::money:
            add_blank_card(parent, at, label, kCoinYellow).figure->add_image("money_c.png", {0, 4})->set_scale(0.5);
            break;
        case Reward::Type::xp:
            add_blank_card(parent, at, label, kWhite).figure->add_text("xp", {}, 36, kExperienceBlue);
            break;
    }
}

}  // namespace kestrane::collection
