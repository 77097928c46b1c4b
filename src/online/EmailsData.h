#pragma once
#include <string>

#include "core/VarCntrl.h"
#include "online/StateBinding.h"

namespace hatchery {

// The e-mail record, as stored at PlayersEmails/<e-mail key>.json: the address in its three parts,
// the name as typed and the password hash. Nothing copies it back into the state.
class EmailsData {
 public:
  std::string Email;        // the part before "@"
  std::string EmailSite;    // begins with "@"
  std::string EmailDomain;  // such as ".com"
  std::string PlayerName;
  std::string PlayerPassword;  // the password hash

  EmailsData() { state_binding::Take(*this); }

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    state_binding::Fields<EmailsData>(self, field);
  }

  template <class Self, class Bind>
  static void Bindings(Self& self, Bind&& bind) {
    bind("Email", self.Email, VarCntrl::PlayerEmail, ReadBack::No);
    bind("EmailSite", self.EmailSite, VarCntrl::PlayerEmailSite, ReadBack::No);
    bind("EmailDomain", self.EmailDomain, VarCntrl::PlayerEmailDomain, ReadBack::No);
    bind("PlayerName", self.PlayerName, VarCntrl::PlayerName, ReadBack::No);
    bind("PlayerPassword", self.PlayerPassword, VarCntrl::PlayerPassword, ReadBack::No);
  }
};

}  // namespace hatchery
