#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The texts of a row after its caption, held in one block with their ends: a
// list of 100,000 rows would otherwise hold 3.2 million strings of its own.
class RowTexts {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const RowTexts* texts, size_t i) : texts_(texts), i_(i) {}
        std::string_view operator*() const { return (*texts_)[i_]; }
        std::string_view operator[](difference_type n) const {
            return (*texts_)[i_ + static_cast<size_t>(n)];
        }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {texts_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {texts_, i_--}; }
        const_iterator& operator+=(difference_type n) { return i_ += static_cast<size_t>(n), *this; }
        const_iterator& operator-=(difference_type n) { return i_ -= static_cast<size_t>(n), *this; }
        const_iterator operator+(difference_type n) const { return {texts_, i_ + static_cast<size_t>(n)}; }
        const_iterator operator-(difference_type n) const { return {texts_, i_ - static_cast<size_t>(n)}; }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(i_) - static_cast<difference_type>(other.i_);
        }
        auto operator<=>(const const_iterator& other) const { return i_ <=> other.i_; }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const RowTexts* texts_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    RowTexts() = default;
    RowTexts(std::initializer_list<std::string_view> texts);
    RowTexts(const std::vector<std::string>& texts);

    size_t size() const { return block_.empty() ? 0 : word(0); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](size_t i) const {
        const size_t texts = 4 + 4 * size();
        const size_t start = i == 0 ? 0 : word(4 + 4 * (i - 1));
        return std::string_view(block_).substr(texts + start, word(4 + 4 * i) - start);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Every text back to back, and where the i-th ends among them.
    std::string_view joined() const {
        return block_.empty() ? std::string_view() : std::string_view(block_).substr(4 + 4 * size());
    }
    size_t endOf(size_t i) const { return word(4 + 4 * i); }

    // The texts of a row laid out at once, in a block of their exact size: the
    // texts one after another, and where each ends.
    static RowTexts fromParts(const std::vector<uint32_t>& ends, std::string_view texts);

    void reserve(size_t count, size_t bytes);
    void push_back(std::string_view text);
    void resize(size_t count, std::string_view fill);
    void set(size_t i, std::string_view text);
    // Gives back what building the texts left unused.
    void shrinkToFit();

    bool operator==(const RowTexts&) const = default;
    friend bool operator==(const RowTexts& texts, const std::vector<std::string>& strings);

private:
    uint32_t word(size_t at) const {
        uint32_t value;
        std::memcpy(&value, block_.data() + at, sizeof value);
        return value;
    }
    void setWord(size_t at, uint32_t value) { std::memcpy(block_.data() + at, &value, sizeof value); }

    // The count, the end of each text within the texts, then the texts: one
    // block, so that reading a text touches one allocation.
    std::string block_;
};

// One row: the team data file's name and the 32 texts of the columns after it.
struct TeamRow {
    std::string caption;
    RowTexts subItems;

    // Column 0 is the caption, column k the k-th sub-text (empty when missing).
    std::string_view text(size_t column) const;
};

} // namespace velmora
