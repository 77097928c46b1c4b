#include "JsonBody.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include "BadRequest.h"
#include "NodeKey.h"
#include "TreeRows.h"

namespace hatchery::services {
namespace {

// A strict JSON reader that builds nothing: it checks the grammar, UTF-8, nesting and the keys that
// become node keys (those on the chain of objects from the top), and notes whether the value holds
// anything the stored form drops. Records are stored as sent, so this runs on every write.
class BodyScanner {
 public:
  BodyScanner(std::string_view text, std::size_t pathDepth) : text_(text), pathDepth_(pathDepth) {}

  // Returns whether the body holds a null member or an empty object on the node chain.
  bool scan() {
    space();
    value(1, true);
    space();
    if (at_ != text_.size()) fail();
    return needsPruning_;
  }

 private:
  [[noreturn]] static void fail() { throw BadRequest("body is not valid JSON"); }

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void expect(char c) {
    if (peek() != c || at_ >= text_.size()) fail();
    ++at_;
  }
  void space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  // `nodes`: the value sits in an object on the node chain, or is the top.
  void value(int depth, bool nodes) {
    switch (peek()) {
      case '{':
        return object(depth, nodes);
      case '[':
        return array(depth);
      case '"':
        return string(nullptr);
      case 't':
        return word("true");
      case 'f':
        return word("false");
      case 'n':
        if (nodes) needsPruning_ = true;
        return word("null");
      default:
        return number();
    }
  }

  void checkDepth(int depth) const {
    if (depth > kMaxBodyDepth)
      throw BadRequest("body nests deeper than " + std::to_string(kMaxBodyDepth) + " levels");
    if (pathDepth_ + static_cast<std::size_t>(depth) > kMaxTreeDepth)
      throw BadRequest("value would lie deeper than " + std::to_string(kMaxTreeDepth) +
                       " levels below the root");
  }

  void object(int depth, bool nodes) {
    checkDepth(depth);
    ++at_;
    space();
    if (peek() == '}') {
      ++at_;
      if (nodes) needsPruning_ = true;
      return;
    }
    std::string key;
    std::set<std::string, std::less<>> keys;
    for (;;) {
      key.clear();
      string(&key);
      if (nodes) checkNodeKey(key);
      // Two members of one name would leave which one counts to whoever reads the record.
      if (!keys.insert(key).second) throw BadRequest("body has a key twice in one object");
      space();
      expect(':');
      space();
      value(depth + 1, nodes);
      space();
      if (peek() == '}') break;
      expect(',');
      space();
    }
    ++at_;
  }

  void array(int depth) {
    checkDepth(depth);
    ++at_;
    space();
    if (peek() == ']') {
      ++at_;
      return;
    }
    for (;;) {
      value(depth + 1, false);
      space();
      if (peek() == ']') break;
      expect(',');
      space();
    }
    ++at_;
  }

  void word(std::string_view literal) {
    if (text_.substr(at_, literal.size()) != literal) fail();
    at_ += literal.size();
  }

  void digits() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) fail();
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
  }

  void number() {
    const std::size_t start = at_;
    if (peek() == '-') ++at_;
    if (peek() == '0')
      ++at_;
    else
      digits();
    if (peek() == '.') {
      ++at_;
      digits();
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      digits();
    }
    // Every reader of the record holds numbers as doubles: one past their range would be stored
    // but could never be read back.
    if (std::isinf(std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr)))
      throw BadRequest("number outside the range of a double");
  }

  unsigned hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      ++at_;
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<unsigned>(c - 'A' + 10);
      else
        fail();
    }
    return code;
  }

  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  unsigned escapedCodePoint() {
    const unsigned code = hex4();
    if (code >= 0xDC00 && code <= 0xDFFF) fail();  // a low surrogate alone
    if (code < 0xD800 || code > 0xDBFF) return code;
    expect('\\');
    expect('u');
    const unsigned low = hex4();
    if (low < 0xDC00 || low > 0xDFFF) fail();
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }

  // Reads a string; `decoded` (when given) receives its text with escapes resolved.
  void string(std::string* decoded) {
    expect('"');
    for (;;) {
      if (at_ >= text_.size()) fail();
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') break;
      if (c < 0x20) fail();
      if (c == '\\') {
        ++at_;
        const char e = peek();
        ++at_;
        char plain = 0;
        switch (e) {
          case '"':
            plain = '"';
            break;
          case '\\':
            plain = '\\';
            break;
          case '/':
            plain = '/';
            break;
          case 'b':
            plain = '\b';
            break;
          case 'f':
            plain = '\f';
            break;
          case 'n':
            plain = '\n';
            break;
          case 'r':
            plain = '\r';
            break;
          case 't':
            plain = '\t';
            break;
          case 'u': {
            const unsigned code = escapedCodePoint();
            if (decoded) appendUtf8(*decoded, code);
            continue;
          }
          default:
            fail();
        }
        if (decoded) *decoded += plain;
        continue;
      }
      const std::size_t start = at_;
      if (c < 0x80)
        ++at_;
      else if (nextCodePoint(text_, at_) < 0)
        fail();
      if (decoded) decoded->append(text_.substr(start, at_ - start));
    }
    ++at_;
  }

  std::string_view text_;
  std::size_t pathDepth_;
  std::size_t at_ = 0;
  bool needsPruning_ = false;
};

}  // namespace

std::string storedText(std::string_view body, std::size_t pathDepth) {
  if (BodyScanner(body, pathDepth).scan()) return storedForm(nlohmann::json::parse(body)).dump();
  constexpr std::string_view space = " \t\r\n";
  body.remove_prefix(body.find_first_not_of(space));  // a valid body has a value
  body.remove_suffix(body.size() - 1 - body.find_last_not_of(space));
  return std::string(body);
}

}  // namespace hatchery::services
