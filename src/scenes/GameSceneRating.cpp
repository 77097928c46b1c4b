// The rating prompt: the first question at ten minutes of play, the later one, the 10 gems for
// liking the game and the review panel for a player who does not.
#include <string>

#include "core/GameManager.h"
#include "platform/ui/InputField.h"
#include "scenes/GameSceneParts.h"
#include "scenes/RewardsKit.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

// The two answers under a question, and a close control that answers nothing.
void Answers(GameObject& card, const std::string& like, const std::string& notLike,
             const std::string& close) {
  // The buttons span 60 to 400 and 440 to 780, which leaves a gap of 40 and centres the pair on
  // 420, the middle of the popup's labels (40 + 760 / 2).
  TextButton(card, like, 60, 460, 340, 130, "Yes!", Style::Green, "", 52);
  TextButton(card, notLike, 440, 460, 340, 130, "No", Style::Grey, "", 52);
  CloseButton(card, close);
}

}  // namespace

// Builds four popups but hands the manager just the two questions, the first one's text and the
// review input. The thanks and review panels are stored nowhere here, so their object names are
// what identifies them. parts.scene must be set before the call.
void BuildRatingPrompt(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameManager& manager = ManagerOf(scene);

  GameObject& first = PopupCard(scene, "DoYouLikeTheGame", 640, "");
  Picture(first, "DoYouLikeTheGameStar", 360, 40, 120, 120, "Shiny");
  // Both the card's title and this label start empty; the manager's pointer is the way in for the
  // question's text.
  manager.YouHavePlayedFor10Minutes = &TextOf(Label(first, "YouHavePlayedFor10Minutes", 40, 170, 760, 250, "",
                                                    48, Color::White(), Text::Align::Center, true));
  Answers(first, "LikeButt", "NotLikeButt", "DoYouLikeClose");
  // The manager gets the card's parent, so switching it shows or hides the whole popup and not the
  // card alone.
  manager.DoYouLikeTheGame = first.parent();

  GameObject& later = PopupCard(scene, "RateUsPanel", 640, "Do you like the game?");
  Picture(later, "RateUsStar", 360, 130, 120, 120, "Shiny");
  Label(later, "RateUsText", 40, 270, 760, 150, "Tell us, and rate us on the store page if you do.", 40);
  Answers(later, "RateUsLikeButt", "RateUsNotLikeButt", "RateUsClose");
  manager.RateUsPanel = later.parent();

  GameObject& thanks = PopupCard(scene, "LikeRewardPanel", 640, "Thank you!");
  Picture(thanks, "LikeRewardGem", 330, 120, 180, 180, "Gem");
  Label(thanks, "LikeRewardText", 40, 320, 760, 130, "Here are 10 gems for liking the game.", 42);
  TextButton(thanks, "Get10GemsButt", 170, 480, 500, 120, "Get 10 gems", Style::Green, "", 48);

  GameObject& review = PopupCard(scene, "ReviewPanel", 600, "How can we do better?");
  Label(review, "ReviewText", 40, 110, 760, 110, "Your review goes straight to the developers.", 38);
  GameObject& input = Node(review, "inputReview", 40, 240, 760, 120);
  auto& field = input.AddComponent<InputField>();
  field.placeholder = "Your review";
  field.characterLimit = 500;
  // The manager keeps a plain pointer, so the input object has to live as long as the manager may
  // read it.
  manager.inputReview = &field;
  TextButton(review, "SendReviewButt", 170, 430, 500, 120, "Send", Style::Green, "", 50);
  CloseButton(review, "ReviewClose");
}

}  // namespace hatchery::scenes
