#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

/// A stored text in pieces that are shared rather than copied. A record that changed in one place makes its next
/// text from the pieces of the last one and a new piece or two, and another thread can join them while the record
/// changes on. Pieces never change once made.
class StoredText {
public:
    StoredText() = default;
    explicit StoredText(std::string text) { Append(std::move(text)); }

    void Append(std::string text);
    /// All of a shared piece, or the part of it that `part` views.
    void Append(std::shared_ptr<const std::string> piece);
    void Append(std::shared_ptr<const std::string> piece, std::string_view part);
    void Append(std::shared_ptr<const StoredText> text);

    std::size_t Size() const { return m_size; }
    std::string Join() const;

    /// One piece of the text, nested texts taken apart, and what keeps it alive.
    struct Part {
        std::shared_ptr<const void> owner;
        std::string_view text;
    };
    std::vector<Part> Parts() const;

    /// Whether the two say the same. Pieces that they share are not read, so a text made from the pieces of another
    /// costs only what it changed.
    bool IsSameAs(const StoredText& other) const;

private:
    struct Piece {
        std::shared_ptr<const void> owner;
        std::string_view text;
        const StoredText* nested = nullptr;
    };

    void JoinInto(std::string& text) const;
    void PartsInto(std::vector<Part>& parts) const;

    std::vector<Piece> m_pieces;
    std::size_t m_size = 0;
};

}  // namespace Tandwick
