/*
 * Says in data what the controls and text entries of the login scene call. Small functions each
 * return the rows of one group of objects, and LoginSceneBindings joins them with the connectivity
 * rows; LoginSceneInputs gives the rows of the entries. Controls are named by strings that have to
 * match the names the scene builders give them.
 */
#include "scenes/LoginSceneBindings.h"

#include "online/sLoginPanel.h"
#include "scenes/ConnectivityPanels.h"
#include "scenes/PrivacyLinks.h"

namespace hatchery::scenes {

namespace {

// The registration form opened from another group: writable, with its button, after an earlier
// attempt that created an account.
std::vector<Call> OpensRegistration(std::string from) {
  // The group being left is the only thing that differs, so the login and play cards share these
  // steps.
  return {Hide(std::move(from)), Show("RegisterGroup"), Show("PrivacyPolicyAndTermsOfUseGroup"),
          Show("RegisterButt"), HATCHERY_METHOD(sLoginPanel, ActiveRegWriting)};
}

Section RegisterGroup() {
  return {"RegisterGroup",
          {
              {{"RegisterButt"}, {HATCHERY_METHOD(sLoginPanel, Register)}},
              {{"GuestButton"},
               {HATCHERY_METHOD(sLoginPanel, GetGuestID),
                HATCHERY_METHOD(sLoginPanel, callersetActiveGuestPlayButton)}},
              {{"RegToLoginButton"},
               {Hide("RegisterGroup"), Show("LoginGroup"), HATCHERY_METHOD(sLoginPanel, setActiveLoginButt)}},
          }};
}

Section LoginGroup() {
  return {"LoginGroup",
          {
              {{"LoginButt"}, {HATCHERY_METHOD(sLoginPanel, Login)}},
              {{"LogToRegisterButton"}, OpensRegistration("LoginGroup")},
          }};
}

Section PlayGroup() {
  return {"PlayGroup",
          {
              {{"UserPlayButton", "GuestPlayButton"},
               {HATCHERY_METHOD(sLoginPanel, GetPlayerDataToLogin).With("Play")}},
              {{"LogOutButton"},
               {HATCHERY_METHOD(sLoginPanel, logout), Hide("PlayGroup"), Show("LoginGroup"),
                HATCHERY_METHOD(sLoginPanel, setActiveLoginButt)}},
              {{"CreatAccountButton"}, OpensRegistration("PlayGroup")},
          }};
}

Section PrivacyGroup() {
  return {"PrivacyPolicyAndTermsOfUseGroup", PrivacyLinkRows<sLoginPanel>("sLoginPanel.OpenURL")};
}

Section Notice() {
  return {"ConnectionPanel",
          {{{"ConnectionRetry"}, {HATCHERY_METHOD(sLoginPanel, RetryConnection)}},
           {{"ConnectionClose"}, {Hide("ConnectionPanel")}}}};
}

// Takes the key of a message, such as RegEmail, and not its text.
Call Clears(std::string message) {
  return HATCHERY_METHOD(sLoginPanel, RemoveRedMsg).With(std::move(message));
}

}  // namespace

BindingTable LoginSceneBindings() {
  return {RegisterGroup(), LoginGroup(), PlayGroup(), PrivacyGroup(), Notice(), ConnectivityBindings()};
}

InputTable LoginSceneInputs() {
  // Either password entry can make or break the match, so both rows clear the one message they
  // share and then compare; clearing afterwards would wipe anything the comparison had written
  // there. The site and domain entries call nothing but keep empty rows, because WireInputs throws
  // for an entry without one.
  const Call samePassword = HATCHERY_METHOD(sLoginPanel, CheckIfTheSamePassword);
  return {
      {"InputRegEmail", {Clears("RegEmail")}},
      {"InputRegEmailSite", {}},
      {"InputRegEmailDomain", {}},
      {"InputRegUsername", {Clears("RegUsername")}},
      {"InputRegPassword", {Clears("RegRetypePassword"), samePassword}},
      {"InputRegRetypePassword", {Clears("RegRetypePassword"), samePassword}},
      {"InputLogUsername", {Clears("LogUsername")}},
      {"InputLogPassword", {Clears("LogPassword")}},
  };
}

}  // namespace hatchery::scenes
