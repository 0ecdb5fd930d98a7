// Registering, signing in and signing out: the requests, and what their replies do to `myname` and the game state.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/lifetime.h"
#include "shell/server/request.h"
#include "shell/store/account_file.h"

namespace kestrane {
class Game;
}

namespace kestrane::menus {

/// How the three account requests are put to the server.
struct AccountScripts {
    using Script = Request (*)(const AccountFile& account);

    Script name_check;  ///< "false" when the nick is free, "true" when it is taken.
    Script registration;
    Script sign_in;  ///< "true" when the password is right, "false" when it is not.
    /// The registration's answer once the server has the account; without one its text is not read.
    std::optional<std::string> registered;
};

extern const AccountScripts kAccountScripts;

/// `unreachable` is also a server's error page, and `unreadable` a good status with a text that is neither answer,
/// such as the page of a network that wants its own sign-in first: neither says anything about the account.
enum class Verdict { accepted, refused, unreachable, unreadable };
using VerdictHandler = std::function<void(Verdict)>;

/// Both values as the name filter leaves them; nothing when either is then too short.
std::optional<AccountFile> usable_account(const AccountFile& typed);

// These two see their work through even when `screen` ends meanwhile; only the handler is dropped with it.

/// Refused when the nick is taken. Once the server has the account it is saved, but not yet signed in.
void register_account(Game& game, const AccountScripts& scripts, const AccountFile& account, const Lifetime& screen,
                      const VerdictHandler& on_verdict);
/// An accepted account is saved and signed in.
void sign_in(Game& game, const AccountScripts& scripts, const AccountFile& account, const Lifetime& screen,
             const VerdictHandler& on_verdict);

/// Forgets the saved account.
void sign_out(Game& game);

}  // namespace kestrane::menus
