#include "platform/interface/graphics/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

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

constexpr double Far = 1e10;

/// Squared distances along one line, in place: each becomes the least of `line[q] + (p - q)²` over the line,
/// in one pass over the lower envelope of those parabolas.
void Spread(std::vector<double>& line, std::vector<int>& vertices, std::vector<double>& bounds) {
    const int length = static_cast<int>(line.size());
    const auto meet = [&](int q, int r) {
        return ((line[q] + double(q) * q) - (line[r] + double(r) * r)) / (2.0 * (q - r));
    };
    int top = 0;
    vertices[0] = 0;
    bounds[0] = -Far;
    bounds[1] = Far;
    for (int q = 1; q < length; ++q) {
        // Never below the first bound: the distances are far smaller than Far.
        double at = meet(q, vertices[top]);
        while (at <= bounds[top]) at = meet(q, vertices[--top]);
        vertices[++top] = q;
        bounds[top] = at;
        bounds[top + 1] = Far;
    }
    std::vector<double> spread(length);
    for (int p = 0, at = 0; p < length; ++p) {
        while (bounds[at + 1] < p) ++at;
        spread[p] = double(p - vertices[at]) * (p - vertices[at]) + line[vertices[at]];
    }
    line = std::move(spread);
}

/// Squared distances over a grid of `size`, rows after rows, from the cells that start at zero.
void Spread(std::vector<double>& grid, glm::ivec2 size) {
    const int longest = std::max(size.x, size.y);
    std::vector<double> line;
    std::vector<int> vertices(longest);
    std::vector<double> bounds(longest + 1);
    for (int x = 0; x < size.x; ++x) {
        line.resize(size.y);
        for (int y = 0; y < size.y; ++y) line[y] = grid[static_cast<size_t>(y) * size.x + x];
        Spread(line, vertices, bounds);
        for (int y = 0; y < size.y; ++y) grid[static_cast<size_t>(y) * size.x + x] = line[y];
    }
    for (int y = 0; y < size.y; ++y) {
        const auto row = grid.begin() + static_cast<ptrdiff_t>(y) * size.x;
        line.assign(row, row + size.x);
        Spread(line, vertices, bounds);
        std::copy(line.begin(), line.end(), row);
    }
}

}  // namespace

Typeface& Typeface::Of(const std::string& file) {
    return typefaces->try_emplace(file, file).first->second;
}

Typeface::Typeface(const std::string& file) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw Error("The font library did not start");
    library.reset(opened, FT_Done_FreeType);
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
    // The field is made from the letter's coverage: made from the outline, it has holes where strokes
    // overlap.
    if (!face || FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& cover = slot->bitmap;
    if (cover.width == 0) return {};

    // Each cell's distance to the letter and to the space round it, from its centre, in pixels; a cell that
    // is partly covered has its edge half a cell from the centre when half covered.
    const int reach = RoundToInt(Reach * PixelsPerEm);
    const glm::ivec2 size(static_cast<int>(cover.width) + 2 * reach,
                          static_cast<int>(cover.rows) + 2 * reach);
    std::vector<double> toLetter(static_cast<size_t>(size.x) * size.y, Far);
    std::vector<double> toSpace(toLetter.size(), 0.0);
    for (int row = 0; row < static_cast<int>(cover.rows); ++row) {
        for (int column = 0; column < static_cast<int>(cover.width); ++column) {
            const double covered = cover.buffer[static_cast<ptrdiff_t>(row) * cover.pitch + column] / 255.0;
            const size_t cell = static_cast<size_t>(row + reach) * size.x + column + reach;
            toLetter[cell] = covered >= 1   ? 0
                             : covered <= 0 ? Far
                                            : std::pow(std::max(0.0, 0.5 - covered), 2);
            toSpace[cell] = covered >= 1 ? Far : covered <= 0 ? 0 : std::pow(std::max(0.0, covered - 0.5), 2);
        }
    }
    Spread(toLetter, size);
    Spread(toSpace, size);

    // Half way is the edge, and the field runs from a reach outside the edge to a reach inside it.
    const glm::ivec2 corner = Reserve(size);
    Bitmap& pixels = page->EditPixels();
    for (int row = 0; row < size.y; ++row) {
        uint8_t* line = pixels.At(corner.x, corner.y + size.y - 1 - row);
        for (int column = 0; column < size.x; ++column) {
            const size_t cell = static_cast<size_t>(row) * size.x + column;
            const double inside = std::sqrt(toSpace[cell]) - std::sqrt(toLetter[cell]);
            line[column] =
                static_cast<uint8_t>(std::clamp(std::lround(128 + inside * 128 / reach), 0L, 255L));
        }
    }
    const Vec2 bearing(slot->bitmap_left - reach, slot->bitmap_top - static_cast<int>(cover.rows) - reach);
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
