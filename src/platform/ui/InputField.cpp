/*
 * Edits UTF-8 text by whole code points, then runs the change handlers through Engine::Guard from
 * a copied list, so a handler may add or remove handlers.
 */
#include "platform/ui/InputField.h"

namespace hatchery {

namespace {
// Counts bytes that are not continuation bytes (10xxxxxx), so a two-byte "é" counts as 1.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void InputField::Type(const std::string& utf8) {
  if (readOnly || !isActiveAndEnabled()) return;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 1;
    while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80) ++len;
    // Checked before each code point: with limit 10 and 8 present, typing 5 more keeps the first
    // 2.
    if (characterLimit > 0 && CodePoints(text) >= static_cast<std::size_t>(characterLimit)) break;
    text += utf8.substr(i, len);
    i += len;
  }
  Notify();
}

void InputField::Backspace() {
  if (readOnly || text.empty()) return;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  Notify();
}

void InputField::SetText(std::string value) {
  text = std::move(value);
  Notify();
}

void InputField::EndEdit() {
  auto handlers = onEndEdit;
  for (auto& h : handlers) Engine::Guard("input " + gameObject().name(), [&] { h(text); });
}

void InputField::Notify() {
  auto handlers = onValueChanged;
  for (auto& h : handlers) Engine::Guard("input " + gameObject().name(), [&] { h(text); });
}

}  // namespace hatchery
