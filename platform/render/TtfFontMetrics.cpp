/*
 * Answers how wide a text is and how high a line is, asking SDL_ttf once and keeping the answer.
 * Advance and LineHeight both go through FaceOf, which finds or makes the record for a font, size
 * and style; Advance calls Measure only for a text that record does not hold. The methods are
 * const but write to the mutable faces_, so even reading changes shared state.
 */
#include "platform/render/TtfFontMetrics.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/VietnameseNfc.h"

namespace render {
namespace {

// Bounds on what is kept: a screen uses a few faces and some thousands of words; a counter or a size tween
// brings new ones every frame, so past the bound a face starts afresh.
constexpr size_t kMaxFaces = 64;
constexpr size_t kMaxWidthsPerFace = 8192;

} // namespace

// The reference lasts until a later call clears faces_. Growth of the vector does not disturb it,
// since each face is allocated on its own.
TtfFontMetrics::Face& TtfFontMetrics::FaceOf(const ui::FontSpec& font) const {
    for (const auto& face : faces_) {
        if (face->size == font.size && face->bold == font.bold && face->italic == font.italic &&
            face->font == font.font) {
            return *face;
        }
    }
    if (faces_.size() >= kMaxFaces) {
        faces_.clear();
    }
    auto face = std::make_unique<Face>();
    face->font = std::string(font.font);
    face->size = font.size;
    face->bold = font.bold;
    face->italic = font.italic;
    faces_.push_back(std::move(face));
    return *faces_.back();
}

// A missing font and a failed SDL_ttf call (a non-zero result) both fall back to the
// approximation, which is given the text as it came, not composed.
float TtfFontMetrics::Measure(std::string_view utf8, const ui::FontSpec& font) const {
    TTF_Font* ttf = fonts_->Get(font.font, font.bold, font.italic, font.size);
    if (!ttf) {
        return fallback_.Advance(utf8, font);
    }
    std::string composed = ComposeVietnamese(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(ttf, composed.c_str(), &width, &height) != 0) {
        return fallback_.Advance(utf8, font);
    }
    return static_cast<float>(width);
}

float TtfFontMetrics::Advance(std::string_view utf8, const ui::FontSpec& font) const {
    if (utf8.empty()) {
        return 0;
    }
    Face& face = FaceOf(font);
    // TextHash and std::equal_to<> let the string_view be looked up without building a string for
    // each hit.
    if (auto it = face.widths.find(utf8); it != face.widths.end()) {
        return it->second;
    }
    float width = Measure(utf8, font);
    // Empties only this face's widths, and only when a new one is about to be added, so the count
    // stays at or below the bound.
    if (face.widths.size() >= kMaxWidthsPerFace) {
        face.widths.clear();
    }
    face.widths.emplace(std::string(utf8), width);
    return width;
}

float TtfFontMetrics::LineHeight(const ui::FontSpec& font) const {
    Face& face = FaceOf(font);
    if (!face.lineHeight) {
        TTF_Font* ttf = fonts_->Get(font.font, font.bold, font.italic, font.size);
        // The fallback's height is kept as well, so the font is not asked for again while this
        // face lives.
        face.lineHeight = ttf ? static_cast<float>(TTF_FontLineSkip(ttf)) : fallback_.LineHeight(font);
    }
    return *face.lineHeight;
}

} // namespace render
