#include "jni/support/Utf8ToUtf16.hpp"

#include <cstddef>
#include <cstdint>

namespace jnisupport {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
size_t sequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The allowed range of the byte after a lead byte: narrower than 80..BF for the
// leads whose full range would allow overlong forms, surrogates or values above
// U+10FFFF.
bool isValidSecondByte(uint8_t lead, uint8_t second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return second >= 0x80 && second <= 0xBF;
  }
}

bool isContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

void appendCodePoint(std::u16string& out, uint32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  const uint32_t offset = codePoint - 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  const size_t end = std::min(utf8.find('\0'), utf8.size());
  std::u16string out;
  out.reserve(end);
  size_t i = 0;
  while (i < end) {
    const uint8_t lead = static_cast<uint8_t>(utf8[i]);
    const size_t length = sequenceLength(lead);
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if (length == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Take continuation bytes while they are valid; a shortfall replaces the
    // bytes taken so far by one U+FFFD and decoding resumes at the bad byte.
    uint32_t codePoint = lead & (0xFF >> (length + 1));
    size_t taken = 1;
    while (taken < length && i + taken < end) {
      const uint8_t next = static_cast<uint8_t>(utf8[i + taken]);
      const bool valid = taken == 1 ? isValidSecondByte(lead, next) : isContinuation(next);
      if (!valid) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
      ++taken;
    }
    if (taken == length) {
      appendCodePoint(out, codePoint);
    } else {
      out.push_back(kReplacement);
    }
    i += taken;
  }
  return out;
}

}  // namespace jnisupport
