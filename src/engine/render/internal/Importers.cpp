/*
 * Turns asset files into sprites and fonts. PNG and font bytes go straight to their decoders,
 * while an SVG is first checked as text: its root tag must be whole and its numbers small, and the
 * tag's attributes give the native size and the border. The tag and its attributes are views into
 * the file's text, which must therefore stay alive and unchanged until the last of them is read.
 * Whatever does not fit is reported by an exception.
 */
#include "engine/render/internal/Importers.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Font.h"
#include "engine/render/internal/PictureCodec.h"

namespace throng {

namespace {

constexpr float LongestSide = 8192;
constexpr double LargestNumber = 100'000;

/// The rasteriser reads out of bounds when its arithmetic overflows.
void RefuseHugeNumbers(const std::string& svg) {
    const auto isLetter = [](char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; };
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    for (const char* at = svg.c_str(); *at != '\0';) {
        // The digits of a colour or a name are no number; those after a path's one-letter command are.
        if (*at == '#' || (isLetter(at[0]) && isLetter(at[1]))) {
            // Skips the whole word, so `#1e9` passes. In `M100001` the single letter is stepped
            // over instead, and the number after it is refused.
            at = std::find_if_not(at + 1, svg.c_str() + svg.size(), [&](char c) { return isLetter(c) || isDigit(c); });
        } else if (isDigit(*at) || (*at == '.' && isDigit(at[1]))) {
            char* end = nullptr;
            // A minus sign has been stepped over by now, so this tests the magnitude: -200000 is
            // refused as well.
            if (std::strtod(at, &end) > LargestNumber)
                throw std::runtime_error(fmt::format("the number {} is too large", std::string_view(at, end)));
            at = std::max<const char*>(end, at + 1);
        } else {
            ++at;
        }
    }
}

std::string_view RootTagOf(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    const std::size_t end = svg.find('>', begin);
    // When "<svg" is missing, the search for '>' starts at npos and fails too, so one test covers
    // both. A root that neither closes itself nor has a closing tag belongs to a file cut short.
    if (end == std::string_view::npos || (svg[end - 1] != '/' && !Contains(svg, "</svg>")))
        throw std::runtime_error("not a whole SVG picture");
    return svg.substr(begin, end - begin);
}

std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        // The space before the name keeps `width` from matching inside `stroke-width`. The first
        // character after the equals sign serves as the quote, single or double: `width="40"`
        // gives 40.
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

/// Empty when the attribute is missing or holds anything but numbers of pixels.
std::vector<float> NumbersOf(std::string_view tag, std::string_view name) {
    // "0,0,24px,16" becomes the numbers 0, 0, 24 and 16, while "50%" makes the whole result empty.
    const std::string text = ReplaceAll(ReplaceAll(AttributeOf(tag, name), "px", ""), ",", " ");
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ' ')) {
        if (const std::optional<double> number = ParseReal(word))
            numbers.push_back(static_cast<float>(*number));
        else if (!word.empty())
            return {};
    }
    return numbers;
}

Vector2 NativeSizeOf(std::string_view tag) {
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    Vector2 size;
    // A width of "100%" yields no number, so the viewBox decides: "0 0 24 16" gives 24 by 16.
    if (width.size() == 1 && height.size() == 1)
        size = {width[0], height[0]};
    else if (viewBox.size() == 4)
        size = {viewBox[2], viewBox[3]};
    if (size.x <= 0 || size.y <= 0)
        throw std::runtime_error("an SVG picture needs a width and a height, or a viewBox");
    if (std::max(size.x, size.y) > LongestSide)
        throw std::runtime_error(fmt::format("a picture's sides may be {} pixels at most", LongestSide));
    return size;
}

SpriteBorder BorderOf(std::string_view tag) {
    // Tested on its own because NumbersOf returns nothing for a missing attribute and for a
    // malformed one alike. The first means no border, the second is an error.
    if (AttributeOf(tag, "data-border").empty())
        return {};
    const std::vector<float> sides = NumbersOf(tag, "data-border");
    if (sides.size() == 1)
        return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() == 4)
        return {sides[0], sides[1], sides[2], sides[3]};
    throw std::runtime_error("data-border takes one number, or four: left, bottom, right, top");
}

}  // namespace

std::string ReadAssetFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return std::move(*bytes);
}

ImportedFile SvgImporter::Import(const std::filesystem::path& file, const std::string&) {
    const std::string svg = ReadAssetFile(file);
    const std::string_view tag = RootTagOf(svg);
    // Has to come before the sprite is made, so that the rasteriser never gets such a text.
    RefuseHugeNumbers(svg);
    // The text is not moved into the sprite, since `tag` still points into it and is read again
    // for the border.
    auto sprite = std::make_unique<Sprite>(svg, NativeSizeOf(tag));
    sprite->SetBorder(BorderOf(tag));
    return {.Main = std::move(sprite)};
}

ImportedFile PngImporter::Import(const std::filesystem::path& file, const std::string&) {
    return {.Main = std::make_unique<Sprite>(DecodePng(ReadAssetFile(file)))};
}

ImportedFile FontImporter::Import(const std::filesystem::path& file, const std::string&) {
    return {.Main = std::make_unique<Font>(ReadAssetFile(file))};
}

}  // namespace throng
