// A short figure for a long text, so that a test can hold what a routine writes for a large tree.
#pragma once

#include <cstdint>
#include <string_view>

// The 64-bit FNV-1a hash of `text`.
inline uint64_t Text_Digest(std::string_view text) {
  uint64_t digest = 0xcbf29ce484222325;
  for (unsigned char character : text) digest = (digest ^ character) * 0x100000001b3;
  return digest;
}
