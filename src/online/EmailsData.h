#pragma once
#include <string>

#include "core/VarCntrl.h"
#include "online/StateRecord.h"

namespace hatchery {

// The e-mail record, as stored at PlayersEmails/<e-mail key>.json: the address in its three parts,
// the name as typed and the password hash. Nothing copies it back into the state.
class EmailsData : public StateRecord<EmailsData> {
 public:
  std::string Email;        // the part before "@"
  std::string EmailSite;    // begins with "@"
  std::string EmailDomain;  // such as ".com"
  std::string PlayerName;
  std::string PlayerPassword;  // the password hash

  EmailsData() { TakeState(); }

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
