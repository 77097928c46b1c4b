#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace hatchery {

// A one-line text entry. Typing goes through Type/Backspace so the read-only flag and the limit hold.
class InputField : public Component {
 public:
  enum class Content { Standard, Password, Email };
  std::string text;
  std::string placeholder;
  bool readOnly = false;
  int characterLimit = 0;  // 0: no limit
  Content contentType = Content::Standard;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  void Type(const std::string& utf8);
  void Backspace();
  void EndEdit();
  void SetText(std::string value);

 private:
  void Notify();
};

}  // namespace hatchery
