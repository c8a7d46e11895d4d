#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Rows 1 to 26 hold "A" to "Z"; row 27 is the linear search's sentinel.
inline constexpr int kFirstAddress = 1;
inline constexpr int kLastDataAddress = 26;
inline constexpr int kSentinelAddress = 27;
inline constexpr int kRowCount = kSentinelAddress;

constexpr bool IsAddress(int address) {
    return address >= kFirstAddress && address <= kSentinelAddress;
}
constexpr bool IsDataAddress(int address) {
    return address >= kFirstAddress && address <= kLastDataAddress;
}

// The back colour of an address cell.
enum class CellColor : std::uint8_t { White, Green, Red };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb RgbOf(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return {0, 255, 0};
        case CellColor::Red:
            return {255, 0, 0};
        case CellColor::White:
            break;
    }
    return {255, 255, 255};
}

// A colour in a word, for whoever cannot see it: 「緑」, 「赤」, 「白」.
constexpr std::string_view ColorWord(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return "緑";
        case CellColor::Red:
            return "赤";
        case CellColor::White:
            break;
    }
    return "白";
}

// The text an address cell shows: the address in decimal.
std::string AddressText(int address);

// The letter a row holds after start-up: the character whose code is 64 + address,
// so "A" to "Z" and "[" in the sentinel row.
std::string InitialLetter(int address);

// The table as a display without widgets keeps it. Rows are indexed by address.
class StorageTable {
public:
    // Starts filled, as the table is after start-up.
    StorageTable() { FillStorageTable(); }

    void FillStorageTable();

    [[nodiscard]] CellColor Color(int address) const { return Row(address).color; }
    void SetColor(int address, CellColor color) { Row(address).color = color; }
    [[nodiscard]] const std::string& Letter(int address) const { return Row(address).letter; }
    void SetLetter(int address, std::string letter) { Row(address).letter = std::move(letter); }

private:
    struct Cells {
        CellColor color = CellColor::White;
        std::string letter;
    };

    [[nodiscard]] const Cells& Row(int address) const { return rows_.at(address - kFirstAddress); }
    Cells& Row(int address) { return rows_.at(address - kFirstAddress); }

    std::array<Cells, kRowCount> rows_;
};

}  // namespace quorvane
