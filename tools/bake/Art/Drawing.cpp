/*
 * Turns the text of an SVG file into pixel grids with their sprite settings. RenderSvg parses the
 * file into a libxml tree and sends it either straight to Render or, for a sheet, through
 * RenderSheet, which rewrites that same tree before it calls Render for a symbol. Render takes the
 * size first, because the border read from the metadata is measured against it, and then has the
 * tree drawn by librsvg and cairo. Failures travel as exceptions up to RenderSvg, which puts the
 * file's path in front of the message.
 */
#include "Art/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "Files.h"

namespace Tandwick {
namespace {

constexpr int kLargestSide = 4096;

// The freeing function is a template argument, so an Owned is built from the pointer alone.
template <auto Free>
struct Freer {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

using Attributes = std::map<std::string, std::string>;

const xmlChar* ToXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string FromXml(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Keys are local names, without a namespace prefix. An attribute that has no child node counts as
// empty text.
Attributes AttributesOf(const xmlNode* element) {
    Attributes attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        attributes[FromXml(attribute->name)] = attribute->children ? FromXml(attribute->children->content) : "";
    }
    return attributes;
}

// Commas count as spaces, so "0.5,0.5" and "0.5 0.5" read alike.
template <std::size_t Count>
std::array<double, Count> ParseNumbers(const std::string& name, std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
        stream >> number;
    }
    std::string rest;
    // Reading the last number may reach the end of the text, which sets eof but not fail. If a
    // word follows the numbers it must be "px": "32 64" read as one number leaves "64" and throws.
    if (stream.fail() || (stream >> rest && rest != "px")) {
        throw std::runtime_error(fmt::format("{}=\"{}\" must be {} number(s)", name, text, Count));
    }
    return numbers;
}

double ParsePositive(const std::string& name, const std::string& text) {
    const double number = ParseNumbers<1>(name, text)[0];
    if (number <= 0) {
        throw std::runtime_error(name + " must be above zero");
    }
    return number;
}

// A width and a height together win over the viewBox; one of them alone is ignored. From a viewBox
// of "0 0 32 48" the size is 32 by 48.
std::array<double, 2> SizeOf(const Attributes& attributes) {
    if (attributes.contains("width") && attributes.contains("height")) {
        return {ParsePositive("width", attributes.at("width")), ParsePositive("height", attributes.at("height"))};
    }
    if (!attributes.contains("viewBox")) {
        throw std::runtime_error("a sprite needs a viewBox, or a width and a height");
    }
    const auto box = ParseNumbers<4>("viewBox", attributes.at("viewBox"));
    return {box[2], box[3]};
}

/// Returns the number of texture pixels to an art pixel.
double ReadMetadata(const Attributes& attributes, Drawing& drawing) {
    double scale = 1;
    for (const auto& [name, text] : attributes) {
        if (name == "data-pivot") {
            drawing.pivot = ParseNumbers<2>(name, text);
        } else if (name == "data-border") {
            drawing.border = ParseNumbers<4>(name, text);
        } else if (name == "data-ppu") {
            drawing.pixelsPerUnit = ParsePositive(name, text);
        } else if (name == "data-scale") {
            scale = ParsePositive(name, text);
        } else if (name == "data-tile") {
            // Any text but "false" turns tiling on, even an empty one.
            drawing.tiles = text != "false";
        } else if (name.starts_with("data-") && name != "data-sheet") {
            // An unknown data-* name stops the bake, so a misspelt one cannot pass unnoticed.
            // data-sheet is let through because the symbols of a sheet inherit it.
            throw std::runtime_error("unknown attribute " + name);
        }
    }
    // Checked after the loop, when the border has been read. Border and size are both in art
    // pixels, before data-scale. Borders that meet exactly in the middle pass.
    const auto [left, bottom, right, top] = drawing.border;
    if (left + right > drawing.size[0] || bottom + top > drawing.size[1]) {
        throw std::runtime_error("data-border is larger than the sprite");
    }
    return scale;
}

// Takes over the error, which must not be null. The exception copies the message before unwinding
// frees it.
[[noreturn]] void Throw(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

// Cairo stores the top row first, so the rows are turned over: in a height of 4, y = 0 reads row
// 3. Rows of ARGB32 have no padding, which lets the width serve as the stride.
Pixels PixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t argb = words[(pixels.height - 1 - y) * pixels.width + x];
            // Swaps red and blue and keeps alpha and green: 0xff112233 becomes 0xff332211, which a
            // little-endian machine holds as the bytes 11, 22, 33, ff. Cairo's colours are already
            // premultiplied.
            pixels.At(x, y) = (argb & 0xff00ff00) | (argb >> 16 & 0xff) | (argb & 0xff) << 16;
        }
    }
    return pixels;
}

Pixels Rasterize(xmlDoc* document, std::array<double, 2> size, double scale) {
    const int width = static_cast<int>(std::lround(size[0] * scale));
    const int height = static_cast<int>(std::lround(size[1] * scale));
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::runtime_error(fmt::format("{} x {} pixels: a side must be 1 to {}", width, height, kLargestSide));
    }

    // librsvg gets the tree as text, so it sees what RenderSheet has changed in it up to this
    // call.
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(document, &text, &length);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(text, length, &error));
    // Freed before the check, so that the failing path does not leak it. The handle has parsed the
    // text by now.
    xmlFree(text);
    if (!svg) {
        Throw(error);
    }

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Scales by the rounded sides and not by `scale`, so that the drawing fills the image to its
    // edges. A width of 10.3 at scale 2 gives 21 pixels and a factor of 21 / 10.3, about 2.04.
    cairo_scale(cairo.get(), width / size[0], height / size[1]);
    const RsvgRectangle viewport{0, 0, size[0], size[1]};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) {
        Throw(error);
    }
    return PixelsOf(surface.get());
}

void SetSize(xmlNode* element, std::array<double, 2> size) {
    xmlSetProp(element, ToXml("width"), ToXml(fmt::to_string(size[0])));
    xmlSetProp(element, ToXml("height"), ToXml(fmt::to_string(size[1])));
}

Drawing Render(xmlDoc* document, const Attributes& attributes, std::string name) {
    Drawing drawing{.name = std::move(name), .size = SizeOf(attributes)};
    const double scale = ReadMetadata(attributes, drawing);
    drawing.pixels = Rasterize(document, drawing.size, scale);
    return drawing;
}

/// Shows one symbol after the other through a <use>. A symbol inherits the data-* attributes of the sheet.
std::vector<Drawing> RenderSheet(xmlDoc* document, const std::string& name) {
    xmlNode* root = xmlDocGetRootElement(document);
    Attributes shared = AttributesOf(root);
    // The root's own width, height and id must not pass to the symbols, or they would stand in for
    // missing ones.
    std::erase_if(shared, [](const auto& attribute) { return !attribute.first.starts_with("data-"); });
    // Without a viewBox, one unit of the root is one art pixel of the size set below, whichever
    // symbol is shown.
    xmlUnsetProp(root, ToXml("viewBox"));
    // One <use> serves all symbols. It becomes a child of the root too, and the loop passes over
    // it by its name.
    xmlNode* use = xmlNewChild(root, root->ns, ToXml("use"), nullptr);

    std::vector<Drawing> drawings;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (FromXml(child->name) != "symbol") {
            continue;
        }
        Attributes attributes = AttributesOf(child);
        // Inserting keeps keys that exist, so a symbol's own attribute wins over the sheet's.
        attributes.insert(shared.begin(), shared.end());
        // The lookup adds an empty id where there is none, so a missing and an empty id fail
        // alike.
        const std::string id = attributes["id"];
        if (id.empty()) {
            throw std::runtime_error(fmt::format("the symbol in line {} has no id", child->line));
        }
        // Root and <use> get the symbol's size, so that it fills the picture. Both are overwritten
        // for the next symbol, so the rendering has to happen within this turn.
        SetSize(root, SizeOf(attributes));
        SetSize(use, SizeOf(attributes));
        xmlSetProp(use, ToXml("href"), ToXml("#" + id));
        drawings.push_back(Render(document, attributes, name + "/" + id));
    }
    if (drawings.empty()) {
        throw std::runtime_error("a sheet needs <symbol> children");
    }
    return drawings;
}

Owned<xmlDoc, xmlFreeDoc> Parse(const std::string& text) {
    // The static makes the parser's set-up run once, on the first call, even if several threads
    // arrive together.
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
    Owned<xmlDoc, xmlFreeDoc> document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document) {
        // The options keep libxml from printing errors itself, so the reason has to be fetched
        // here.
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error(error ? fmt::format("line {}: {}", error->line, error->message) : "not XML");
    }
    return document;
}

}  // namespace

std::vector<Drawing> RenderSvg(const std::filesystem::path& file, const std::string& name) {
    try {
        const auto document = Parse(ReadFile(file));
        const Attributes attributes = AttributesOf(xmlDocGetRootElement(document.get()));
        // The presence of the attribute decides, whatever its value.
        if (attributes.contains("data-sheet")) {
            return RenderSheet(document.get(), name);
        }
        return {Render(document.get(), attributes, name)};
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace Tandwick
