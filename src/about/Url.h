#pragma once

#include <string>
#include <string_view>

namespace tavones {

// Percent-encodes every byte of `text` (UTF-8) but ASCII letters, digits,
// "-", ".", "_", "~" and the characters listed in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

// True for an absolute http:// or https:// address with a host, made only of
// the characters a URL may hold (no blank, quote, control character or byte
// outside ASCII).
bool IsWebAddress(std::string_view url);

}  // namespace tavones
