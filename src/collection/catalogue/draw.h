// What a chest holds: a card that the player lacks or, when those run out, coins or experience.
#pragma once

#include <vector>

#include "collection/catalogue/catalogue.h"
#include "collection/catalogue/owned_cards.h"
#include "platform/core/random.h"

namespace kestrane::collection {

/// The values are the numbers in the names of the chests' pictures.
enum class ChestKind { rare = 2, epic, legendary };

enum class CardPool { regular, gold };

/// The cards that a draw chooses among: those that medal points unlock and the player does not own.
std::vector<const Item*> draw_candidates(CardPool pool, const OwnedCards& owned);

/// One of the candidates; null when three or fewer are left.
const Item* test_card(CardPool pool, const OwnedCards& owned, Random& random);

struct Reward {
    enum class Type { card, money, xp };

    Type type = Type::money;
    const Item* card = nullptr;
    int amount = 0;
};

/// Experience goes only to a player who is signed in.
Reward draw_reward(ChestKind kind, const OwnedCards& owned, bool signed_in, Random& random);

}  // namespace kestrane::collection
