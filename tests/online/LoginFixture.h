#pragma once
#include <functional>
#include <string>
#include <vector>

#include "CloudTest.h"
#include "online/sLoginPanel.h"

namespace hatchery::test {

// The real "LoginScene" against the real local services, signed in as the game signs in: through the
// device's session, with the stored settings in the test's own config folder. A Developer's client
// (`client`) seeds and inspects the database.
class LoginFixture : public CloudTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game as it starts: the session from the stored settings, then the login scene.
  void StartGame();
  // The game quits and starts again on the same device: what it sent has arrived, the process state
  // is new and the stored settings are read again from the file.
  void Restart();

  sLoginPanel& Panel();
  bool Shown(const std::string& name) const;
  const std::string& TextOf(const std::string& name) const;
  // A click or typing as the player does it: only on a control that is on show.
  void Click(const std::string& name);
  void Type(const std::string& name, const std::string& text);
  // Frames until the loading cover is down and nothing is on its way.
  bool Settled();
  bool SceneIs(const std::string& name) const;

  // A registered account with its records, as the game would have stored them: `state` sets the
  // progress the records carry.
  void SeedAccount(
      const std::string& name, const std::string& password, const std::function<void()>& state = [] {});
  // Logs in through the login group, which must be on show, and waits for the play group.
  void LogInAs(const std::string& name, const std::string& password);
  // A new guest through the registration group's guest button; its name.
  std::string PlayAsNewGuest();
  // Play, and frames until "GameScene" is loaded.
  void EnterGame();
  // The guest counter as stored.
  void CounterIs(long long value);

  // Whether the services refuse a write with `If-None-Match: *` of a node that exists, as exclusive
  // creation needs (a probe that leaves the node as it was).
  bool ServicesHonourConditions();

  // Requests the services answered, whose path begins with `pathStart` (e.g. "/db/Players/").
  int Requests(const std::string& method, const std::string& pathStart) const;

  std::vector<std::string> opened;  // the addresses given to the browser

 private:
  std::string base_;
};

}  // namespace hatchery::test
