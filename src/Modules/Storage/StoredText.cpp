/*
 * Builds a text as a list of views, each with a shared owner, and joins, lists or compares it
 * without first copying the pieces. A piece may be a whole nested text, so joining and listing
 * recurse in order, while the total size is kept up to date by each append. Comparison works on
 * the flattened lists, so two texts may be equal however they are cut.
 */
#include "Modules/Storage/StoredText.h"

#include <cstring>

namespace Tandwick {

void StoredText::Append(std::string text) {
    Append(std::make_shared<const std::string>(std::move(text)));
}

void StoredText::Append(std::shared_ptr<const std::string> piece) {
    // Taken before the pointer is moved from; the view stays valid because the string itself does
    // not move.
    const std::string_view all = *piece;
    Append(std::move(piece), all);
}

void StoredText::Append(std::shared_ptr<const std::string> piece, std::string_view part) {
    m_size += part.size();
    m_pieces.push_back({std::move(piece), part});
}

void StoredText::Append(std::shared_ptr<const StoredText> text) {
    m_size += text->Size();
    // The owner is stored as a pointer to void, so the typed pointer for recursion is saved before
    // the move.
    const StoredText* nested = text.get();
    m_pieces.push_back({std::move(text), {}, nested});
}

std::string StoredText::Join() const {
    std::string text;
    text.reserve(m_size);
    JoinInto(text);
    return text;
}

void StoredText::JoinInto(std::string& text) const {
    for (const Piece& piece : m_pieces) {
        if (piece.nested) {
            piece.nested->JoinInto(text);
        } else {
            text.append(piece.text);
        }
    }
}

std::vector<StoredText::Part> StoredText::Parts() const {
    std::vector<Part> parts;
    PartsInto(parts);
    return parts;
}

void StoredText::PartsInto(std::vector<Part>& parts) const {
    for (const Piece& piece : m_pieces) {
        if (piece.nested) {
            piece.nested->PartsInto(parts);
        } else if (!piece.text.empty()) {
            parts.push_back({piece.owner, piece.text});
        }
    }
}

// Walks both texts at once, a stretch at a time, where each stretch lies within one piece of either.
bool StoredText::IsSameAs(const StoredText& other) const {
    if (m_size != other.m_size) {
        return false;
    }
    const std::vector<Part> mine = Parts();
    const std::vector<Part> theirs = other.Parts();
    std::size_t a = 0;
    std::size_t b = 0;
    std::string_view left = mine.empty() ? std::string_view() : mine[0].text;
    std::string_view right = theirs.empty() ? std::string_view() : theirs[0].text;
    while (!left.empty() && !right.empty()) {
        // "abc" + "de" against "ab" + "cde" is compared in stretches of 2, 1 and 2 bytes.
        const std::size_t length = std::min(left.size(), right.size());
        if (left.data() != right.data() && std::memcmp(left.data(), right.data(), length) != 0) {
            return false;
        }
        left.remove_prefix(length);
        right.remove_prefix(length);
        if (left.empty() && ++a < mine.size()) {
            left = mine[a].text;
        }
        if (right.empty() && ++b < theirs.size()) {
            right = theirs[b].text;
        }
    }
    return left.empty() && right.empty();
}

}  // namespace Tandwick
