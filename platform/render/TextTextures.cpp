/*
 * Keeps rendered text as textures in two caches: slots_ for text components, found through the
 * handle stored on the text, and labels_ for loose strings, found by a key of font and text. Both
 * fill their gaps through Render. While drawing, Of comes first for a text and Piece then fetches
 * its parts; EndFrame follows once the frame is drawn and frees what Of or Get did not touch since
 * the last one.
 */
#include "platform/render/TextTextures.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/VietnameseNfc.h"
#include "platform/ui/Text.h"

namespace render {
namespace {

// Serial numbers of slots, shared by every instance, so a handle made by one renderer never names a slot of
// another.
uint32_t g_nextSerial = 0;

// The serial fills the high half and index + 1 the low half: index 0 with serial 5 gives
// 0x500000001. The + 1 keeps a handle from being 0, which stands for a text without a slot.
uint64_t HandleOf(size_t index, uint32_t serial) {
    return (static_cast<uint64_t>(serial) << 32) | static_cast<uint64_t>(index + 1);
}

} // namespace

TexturePtr TextTextures::Render(std::string_view utf8, const ui::FontSpec& font, int pixels, int& width, int& height) {
    width = 0;
    height = 0;
    TexturePtr texture;
    if (utf8.empty() || pixels < 1) {
        return texture;
    }
    if (TTF_Font* ttf = fonts_.Get(font.font, font.bold, font.italic, pixels)) {
        std::string composed = ComposeVietnamese(utf8);
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, composed.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            width = surface->w;
            height = surface->h;
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return texture;
}

// The text, font and pixels count only the first time an index is asked for; afterwards the kept
// texture is returned whatever they are. It is Of that empties the entries when the lines or the
// scale change, so it must run first.
TextTextures::Rendered TextTextures::Pieces::Piece(size_t index, std::string_view utf8, const ui::FontSpec& font,
                                                   int pixels) {
    if (index >= entries_.size()) {
        entries_.resize(index + 1);
    }
    Entry& entry = entries_[index];
    if (!entry.made) {
        entry.texture = owner_->Render(utf8, font, pixels, entry.width, entry.height);
        entry.made = true;
    }
    return {entry.texture.get(), entry.width, entry.height};
}

// Finds the text's slot, or gives it one when it has none or its old slot was freed or handed on.
// The reference holds only until the next call that adds a slot, since slots_ may then move.
TextTextures::Pieces& TextTextures::Of(const ui::Text& text, const void* lines, float canvasScale) {
    uint64_t handle = text.RenderHandle();
    // For handle 0 this wraps to a huge index, which the handle == 0 test below catches.
    size_t index = static_cast<size_t>(handle & 0xFFFFFFFFu) - 1;
    auto serial = static_cast<uint32_t>(handle >> 32);
    if (handle == 0 || index >= slots_.size() || slots_[index].serial_ != serial) {
        if (freeSlots_.empty()) {
            index = slots_.size();
            slots_.emplace_back();
        } else {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        }
        // Skips 0 when the counter wraps, because serial 0 marks a free slot.
        serial = ++g_nextSerial == 0 ? ++g_nextSerial : g_nextSerial;
        slots_[index].owner_ = this;
        slots_[index].serial_ = serial;
        text.SetRenderHandle(HandleOf(index, serial));
    }
    Pieces& pieces = slots_[index];
    // Clearing frees the textures, so a Rendered taken earlier from this slot must not be used
    // after this.
    if (pieces.version_ != text.LinesVersion() || pieces.lines_ != lines || pieces.scale_ != canvasScale) {
        pieces.entries_.clear();
        pieces.version_ = text.LinesVersion();
        pieces.lines_ = lines;
        pieces.scale_ = canvasScale;
    }
    pieces.used_ = true;
    return pieces;
}

TextTextures::Rendered TextTextures::Get(std::string_view utf8, const ui::FontSpec& font, int pixels) {
    if (utf8.empty() || pixels < 1) {
        return {};
    }
    // Bold "Hi" in a font "Serif" at 24 pixels gives "Serif|b|24|Hi", italic "Serif|i|24|Hi",
    // plain "Serif||24|Hi".
    std::string key = std::string(font.font) + (font.bold ? "|b" : "|") + (font.italic ? "i|" : "|") +
                      std::to_string(pixels) + "|" + std::string(utf8);
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.used = true;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    Entry entry;
    entry.texture = Render(utf8, font, pixels, entry.width, entry.height);
    // Taken before the entry is moved into the map, which empties its texture pointer; the texture
    // itself stays where it is.
    Rendered rendered{entry.texture.get(), entry.width, entry.height};
    labels_.emplace(std::move(key), std::move(entry)); // a failure is kept too, so it is not tried every frame
    return rendered;
}

// Clears the marks as it goes, so each text or label must be drawn again in the next frame to
// survive it.
void TextTextures::EndFrame() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Pieces& pieces = slots_[i];
        // Already free: going on would put its index into freeSlots_ twice, and two texts would
        // share a slot.
        if (pieces.serial_ == 0) {
            continue;
        }
        if (!pieces.used_) {
            pieces.entries_.clear();
            // The slot keeps its place so that other handles' indexes stay right, while serial 0
            // makes the old text's handle fail the match in Of.
            pieces.serial_ = 0;
            pieces.lines_ = nullptr;
            freeSlots_.push_back(i);
        }
        pieces.used_ = false;
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (!it->second.used) {
            it = labels_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace render
