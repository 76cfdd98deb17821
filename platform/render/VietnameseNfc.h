#pragma once

#include <string>
#include <string_view>

namespace render {

// Puts Vietnamese letters into their precomposed form (Unicode NFC) before drawing: a vowel followed by combining
// vowel marks (breve, circumflex, horn) and tone marks (grave, acute, tilde, hook above, dot below) becomes the one
// code point the fonts have a designed glyph for, marks in any canonical order. Keyboards and some servers send
// the decomposed form; drawn as it stands, the marks stack on top of each other. Other text passes through
// unchanged; ill-formed UTF-8 next to a mark becomes U+FFFD.
std::string ComposeVietnamese(std::string_view utf8);

} // namespace render
