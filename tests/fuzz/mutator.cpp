// Changing bytes at random seldom leaves valid JSON, so most mutations change one value of a step.
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "steps.h"

// Makes new fuzz inputs out of old ones, keeping them lists of steps whose texts mostly stay JSON.
// The mutator picks one step, inserts altered copies in front of it and writes the list back; the
// crossover scatters the steps of one input among those of another. Both write through WriteSteps,
// which bounds the number of steps. libFuzzer provides LLVMFuzzerMutate, which changes raw bytes
// where JSON is not wanted or not found.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace tavin::fuzz {
namespace {

using Json = nlohmann::json;
using Random = std::minstd_rand;

constexpr std::size_t kMaxSteps = 24;
// An input's engine costs as much as dozens of calls, so an input tries many variants of a step.
constexpr std::size_t kVariants = 16;
// Copying and serializing a document recurse.
constexpr std::size_t kMaxBrackets = 200;

// The container must not be empty, as a remainder by a size of 0 is undefined.
Json& Pick(Json& container, Random& random) {
  return *std::next(container.begin(), random() % container.size());
}

Json OddValue(Random& random) {
  static Json values = Json::parse(R"([null, true, false, "", "\"\\", "%s%n{}", "\u0000é", [], {},
      [[]], [{}], [null], 0, 1, 2, 3, 4, 8, -1, 0.5, -0.5, 255, 256, 512, 513, 1024, 65536,
      2147483647, 2147483648, -2147483648, -2147483649, 4294967295, 4294967296, 3e9, -3e9,
      9223372036854775807, -9223372036854775808, 18446744073709551615, 1e19, 1e39, -1e308])");
  return Pick(values, random);
}

void MutateBytes(std::string& text) {
  const std::size_t size = text.size();
  // The extra 64 bytes are room to grow; the mutator returns the length it used, and the second
  // resize cuts off the rest.
  text.resize(size + 64);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

void MutateValue(Json& value, Random& random) {
  const bool has_members = value.is_structured() && !value.empty();
  if (has_members && random() % 4 != 0) return MutateValue(Pick(value, random), random);

  const unsigned choice = random() % 8;
  if (has_members && choice < 3) {
    value.erase(std::next(value.begin(), random() % value.size()));
  } else if (has_members && choice < 6 && value.is_array()) {
    value.insert(value.end(), 1 + random() % 40, Json(Pick(value, random)));
  } else if (value.is_string() && choice < 4) {
    MutateBytes(value.get_ref<std::string&>());
  } else if (value.is_string() && choice < 6) {
    // Lengths are the powers of two from 64 to 1024, or one less or one more: 64 << 1 gives 127,
    // 128 or 129.
    value.get_ref<std::string&>().resize((64 << random() % 5) - 1 + random() % 3, 'x');
  } else if (choice == 7) {
    value = Json(1 + random() % 4, value);
  } else {
    value = OddValue(random);
  }
}

// False for a text that is no JSON, or too deep for this.
bool MutateJson(std::string& text, Random& random) {
  // Brackets inside strings count too, so the number can only overstate the depth.
  const auto opens = [](char c) { return c == '[' || c == '{'; };
  if (std::cmp_greater(std::count_if(text.begin(), text.end(), opens), kMaxBrackets)) return false;
  Json document = Json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return false;
  MutateValue(document, random);
  // dump escapes line breaks, so the text stays on its step's one line, and `replace` keeps bytes
  // that are not UTF-8 from throwing.
  text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
  return true;
}

Step Variant(Step step, Random& random) {
  // Gives 64 to 127: the low six bits take every mix of the options in target.cpp, and the byte is
  // never the space or line break that separates steps and their parts.
  if (random() % 8 == 0) step.options = static_cast<char>('@' + random() % 64);
  if (random() % 5 == 0 || !MutateJson(step.text, random)) MutateBytes(step.text);
  return step;
}

std::size_t WriteSteps(std::vector<Step>& steps, Random& random, std::uint8_t* data,
                       std::size_t capacity) {
  while (steps.size() > kMaxSteps) steps.erase(steps.begin() + random() % steps.size());
  std::string input;
  for (const Step& step : steps) input += step.options + step.name + ' ' + step.text + '\n';
  // Cuts the text at `capacity`, so the last step may lose its end.
  return input.copy(reinterpret_cast<char*>(data), capacity);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t capacity, unsigned seed) {
  Random random(seed);
  std::vector<Step> steps = ReadSteps(data, size);
  if (steps.empty() || random() % 8 == 0) return LLVMFuzzerMutate(data, size, capacity);

  const auto chosen = steps.begin() + random() % steps.size();
  std::vector<Step> variants(1 + random() % kVariants);
  for (Step& variant : variants) variant = Variant(*chosen, random);
  steps.insert(chosen, variants.begin(), variants.end());
  return WriteSteps(steps, random, data, capacity);
}

// Mixes whole steps, so that calls meet the state that others have left.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t first_size,
                                                 const std::uint8_t* second,
                                                 std::size_t second_size, std::uint8_t* data,
                                                 std::size_t capacity, unsigned seed) {
  Random random(seed);
  std::vector<Step> steps = ReadSteps(first, first_size);
  for (const Step& step : ReadSteps(second, second_size)) {
    // There is one more place than there are steps, so a step may go last, and an empty list gives
    // a remainder by 1 and not by 0.
    steps.insert(steps.begin() + random() % (steps.size() + 1), step);
  }
  return WriteSteps(steps, random, data, capacity);
}

}  // namespace tavin::fuzz
