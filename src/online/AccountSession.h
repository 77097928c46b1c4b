#pragma once
#include <string_view>

#include "platform/engine/Pending.h"
#include "platform/web/Session.h"

namespace hatchery {

// The login flows' use of the device's session (Session::Instance()): the records of an account are
// read and written only under that account's own session, so the services serve a player's password
// hash and egg record to that player alone.
namespace AccountSession {

// The session is the account of this name (any letter case).
bool IsSignedInAs(std::string_view name);

// Makes the session the stored account's: a registered account resumes with its refresh token, a
// guest signs in with the device secret made when it was created. SignedIn only when the session is
// that account afterwards; Refused when the device can no longer sign it in (the session ended, or
// no secret for that guest); Failed without an answer.
Pending<SignInResult> Resume(std::string_view name, bool guest);

// The sign-ins of the login flows; each drops a sign-out still waiting.
Pending<SignInResult> SignIn(std::string_view name, std::string_view password);
Pending<SignInResult> CreateGuest(std::string_view name, Session& session);
// The session the stored settings name, as at a start of the game.
Pending<SignInResult> StartStored();

// A logout: the session ends once the saves already taken have left (they carry this account's
// credentials), and at the latest a few seconds later.
void SignOutAfterSaves();
bool SignOutWaiting();
// What a new sign-in calls: a sign-out still waiting no longer happens.
void DropWaitingSignOut();

}  // namespace AccountSession

}  // namespace hatchery
