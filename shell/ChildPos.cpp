/*
 * Parses one saved window entry of the form "left,top,right,bottom,caretY,caretX,name" and makes
 * the key under which entry `n` is stored. ParseChildPos lets the helpers eat the text from the
 * front of one shared view, so each read starts where the last one stopped, and the first failure
 * drops the whole entry.
 */
#include "shell/ChildPos.h"

#include <charconv>
#include <cstring>

namespace {

bool IsBlank(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }

void SkipBlanks(std::string_view& rest) {
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
}

// "%d": blanks, an optional sign, digits.
bool ReadNumber(std::string_view& rest, int& out) {
  SkipBlanks(rest);
  // from_chars takes a minus sign but no plus sign.
  const bool plus = !rest.empty() && rest.front() == '+';
  const std::string_view digits = plus ? rest.substr(1) : rest;
  // Without this, "+-5" would pass as -5, because from_chars takes the minus sign itself.
  if (plus && !digits.empty() && digits.front() == '-') return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  // Covers missing digits as well as numbers too large for an int.
  if (error != std::errc()) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return true;
}

bool ReadComma(std::string_view& rest) {
  if (rest.empty() || rest.front() != ',') return false;
  rest.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<ChildPos> ParseChildPos(std::string_view value) {
  ChildPos pos;
  for (int* field : {&pos.left, &pos.top, &pos.right, &pos.bottom, &pos.caretY, &pos.caretX}) {
    if (!ReadNumber(value, *field) || !ReadComma(value)) return std::nullopt;
  }
  SkipBlanks(value);
  std::size_t length = 0;
  while (length < value.size() && !IsBlank(value[length]) && value[length] != '\0') ++length;
  if (length == 0 || length > kMaxChildNameBytes) return std::nullopt;
  pos.name.assign(value.substr(0, length));
  return pos;
}

std::string ChildPosKey(int n) { return "ChildPos" + std::to_string(n); }
