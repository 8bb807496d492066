#include "platform/interface/graphics/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"

namespace {

constexpr int PixelsPerEm = 64;
constexpr int PageSize = 1024;

PerRun<std::map<std::string, Typeface>> typefaces;

std::filesystem::path FindInstalled(const std::string& file) {
    namespace fs = std::filesystem;
    const char* home = std::getenv("HOME");
    const fs::path own = fs::path(home ? home : "/") / ".local/share/fonts";
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"), own}) {
        std::error_code failure;
        for (fs::recursive_directory_iterator entry(folder, failure), end; entry != end;
             entry.increment(failure)) {
            if (entry->path().filename() == file) return entry->path();
        }
    }
    return {};
}

}  // namespace

Typeface& Typeface::Of(const std::string& file) {
    return typefaces->try_emplace(file, file).first->second;
}

Typeface::Typeface(const std::string& file) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw Error("The font library did not start");
    library.reset(opened, FT_Done_FreeType);
    const FT_Int spread = RoundToInt(Reach * PixelsPerEm);
    FT_Property_Set(opened, "bsdf", "spread", &spread);
    if (FT_New_Face(opened, FindInstalled(file).c_str(), 0, &face) == 0) {
        FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    } else {
        face = nullptr;
        Log::Error("The font \"{}\" is not installed: the game's fonts come with the package fonts-mplus",
                   file);
    }
}

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter, 0.0f);
    if (isNew && face && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    return entry->second;
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    if (isNew) entry->second = Rasterize(letter);
    return entry->second;
}

Typeface::Glyph Typeface::Rasterize(char32_t letter) {
    // The field is made from a bitmap: made from the outline, it has holes where strokes overlap.
    if (!face || FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    const glm::ivec2 corner = Reserve(size);
    Bitmap& pixels = page->EditPixels();
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch, size.x,
                    pixels.At(corner.x, corner.y + size.y - 1 - row));
    }
    const Vec2 bearing(slot->bitmap_left, slot->bitmap_top - size.y);
    return {page,
            {bearing / float{PixelsPerEm}, (bearing + Vec2(size)) / float{PixelsPerEm}},
            {Vec2(corner) / float{PageSize}, Vec2(corner + size) / float{PageSize}}};
}

glm::ivec2 Typeface::Reserve(glm::ivec2 size) {
    if (cursor.x + size.x > PageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > PageSize) {
        page = DataAsset::Make<Texture2D>();
        page->EditPixels() = Bitmap::Blank(PageSize, PageSize, 1);
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y + 1);
    return std::exchange(cursor, {cursor.x + size.x + 1, cursor.y});
}
