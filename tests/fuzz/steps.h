// A fuzz input is a list of steps, one a line: a byte of options, a name, a space and a text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavin::fuzz {

struct Step {
  char options;
  std::string name;
  std::string text;
};

inline std::vector<Step> ReadSteps(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const auto take_until = [](std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
  };
  std::vector<Step> steps;
  while (!rest.empty()) {
    std::string_view line = take_until(rest, '\n');
    if (line.empty()) continue;
    const std::string_view head = take_until(line, ' ');
    if (!head.empty()) steps.push_back({head[0], std::string(head.substr(1)), std::string(line)});
  }
  return steps;
}

}  // namespace tavin::fuzz
