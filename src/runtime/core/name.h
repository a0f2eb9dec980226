#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvane {

// A name from data/ or from a list of kinds, hashed by the compiler. Code writes names as literals, which lets
// scripts/check-names prove that each one exists, while adding a picture or a kind recompiles nothing.
template <class Tag>
class Name {
 public:
  constexpr Name() = default;
  constexpr explicit Name(std::string_view text) : hash_(2166136261u) {
    for (char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 16777619u;
  }

  constexpr std::uint32_t hash() const { return hash_; }
  constexpr explicit operator bool() const { return hash_ != 0; }
  friend constexpr auto operator<=>(Name, Name) = default;

 private:
  std::uint32_t hash_ = 0;
};

using SpriteId = Name<struct SpriteTag>;
using SoundId = Name<struct SoundTag>;
using TextId = Name<struct TextTag>;
using ObjectKind = Name<struct KindTag>;

consteval SpriteId operator""_sprite(const char* text, std::size_t size) { return SpriteId({text, size}); }
consteval SoundId operator""_sound(const char* text, std::size_t size) { return SoundId({text, size}); }
consteval TextId operator""_text(const char* text, std::size_t size) { return TextId({text, size}); }
consteval ObjectKind operator""_kind(const char* text, std::size_t size) { return ObjectKind({text, size}); }

}  // namespace tolvane
