#include "Modules/Storage/StoredText.h"

namespace Tandwick {

void StoredText::Append(std::string text) {
    Append(std::make_shared<const std::string>(std::move(text)));
}

void StoredText::Append(std::shared_ptr<const std::string> piece) {
    const std::string_view all = *piece;
    Append(std::move(piece), all);
}

void StoredText::Append(std::shared_ptr<const std::string> piece, std::string_view part) {
    m_size += part.size();
    m_pieces.push_back({std::move(piece), part});
}

void StoredText::Append(std::shared_ptr<const StoredText> text) {
    m_size += text->Size();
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

}  // namespace Tandwick
