#pragma once

// The three searches, each written once. A search runs on a board: the board holds the table
// and the key, and decides what each step does besides the search's own arithmetic. On a
// display board (search_board.h) every step is a call on a SearchDisplay and an event for the
// listener, exactly as the main window shows it; on a counting board the steps cost nothing
// but the comparisons, so that a million keys can be counted. A board provides:
//   Table()                       the table searched
//   ClearColors()                 whitens the data rows
//   Start(method)                 reads the key, tells that the search started
//   Key()                         the key as read
//   SetSentinel(), RestoreSentinel()   the key into the sentinel's row, and back
//   Color(address, color), Count(n)
//   Compare(address)              reads the letter at the address and compares it with the key
//   Probed(...)                   tells a probe, its letter read ahead; the comparison, if told
//   PredictionDue(point), HashComputed(arithmetic), NoAddressFound(reason), ScanStopped(address)
//   Pause(message), Result(message), Finish()

#include <optional>

#include "hash_search.h"
#include "key_code.h"
#include "messages.h"
#include "search_table.h"
#include "storage_table.h"
#include "utf8.h"

namespace quorvane::algorithms {

using messages::Message;

// The range left after probing mid: the half on the key's side, or the same range when the
// letter is the key.
constexpr AddressRange Narrow(AddressRange range, int mid, Comparison comparison) {
    switch (comparison) {
        case Comparison::LetterGreater:
            return {range.low, mid - 1};
        case Comparison::LetterLess:
            return {mid + 1, range.high};
        case Comparison::Equal:
            break;
    }
    return range;
}

// Sequential search with a sentinel: the key is copied into the spare row, so the scan needs
// no bound.
template <typename Board>
void Linear(Board& board) {
    board.ClearColors();
    board.Start(SearchMethod::Linear);
    const int sentinel = board.Table().SentinelAddress();
    board.SetSentinel();
    board.Color(sentinel, CellColor::Green);
    // Where the scan stops is known only when it stops.
    board.PredictionDue({SearchMethod::Linear, 1, {kFirstAddress, sentinel}, std::nullopt, {}});

    int address = kFirstAddress;
    while (true) {
        board.Count(address);
        board.Color(address, CellColor::Red);
        if (board.Probed(address, address) == Comparison::Equal) {
            // The letter is the key: the scan stops here, as the check below will find.
            board.ScanStopped(address);
        }
        board.Pause(Message{});
        board.Color(address, CellColor::White);
        // The sentinel row holds the key, so the scan stops there at the latest. Should the
        // display have lost it meanwhile, the scan still ends on that row rather than past it.
        if (board.Compare(address) == Comparison::Equal || address == sentinel) {
            break;
        }
        ++address;
    }

    const bool found = address != sentinel;
    if (found) {
        board.Color(address, CellColor::Red);
    }
    // One probe per address.
    board.Result(found ? Message{Message::Kind::Found, address, address}
                       : Message{Message::Kind::NotFound});
    board.Color(sentinel, CellColor::White);
    board.RestoreSentinel();
    board.Finish();
}

// Binary search over the data rows, showing each range's bounds green and its middle red. The
// found address is left red, as the other searches leave it.
template <typename Board>
void Binary(Board& board) {
    board.ClearColors();
    AddressRange range{kFirstAddress, board.Table().Size()};
    int count = 0;
    board.Start(SearchMethod::Binary);

    Message result{Message::Kind::NotFound};
    while (range.low <= range.high) {
        ++count;
        board.Count(count);
        // low + high is never negative here, so integer division is the floor.
        const int mid = (range.low + range.high) / 2;
        // The middle is coloured last so that a bound which is also the middle shows red.
        board.Color(range.low, CellColor::Green);
        board.Color(range.high, CellColor::Green);
        board.PredictionDue({SearchMethod::Binary, count, range, mid, {}});
        board.Color(mid, CellColor::Red);
        board.Probed(count, mid, range,
                     [&](Comparison comparison) { return Narrow(range, mid, comparison); });
        board.Pause(Message{});
        board.Color(range.low, CellColor::White);
        board.Color(range.high, CellColor::White);
        board.Color(mid, CellColor::White);

        const Comparison comparison = board.Compare(mid);
        if (comparison == Comparison::Equal) {
            board.Color(mid, CellColor::Red);
            result = {Message::Kind::Found, mid, count};
            break;
        }
        range = Narrow(range, mid, comparison);
    }
    board.Result(result);
    board.Finish();
}

// The data address the key hashes to; otherwise why it has none, as told.
template <typename Board>
std::optional<int> HashedAddress(Board& board) {
    const std::string& key = board.Key();
    const auto none = [&board](NoAddress reason) -> std::optional<int> {
        board.NoAddressFound(reason);
        return std::nullopt;
    };
    if (key.empty()) {
        return none(NoAddress::EmptyKey);
    }
    if (!FirstCharacter(key).code) {
        return none(NoAddress::NotACharacter);
    }
    const std::optional<std::int16_t> code = KeyCode(key);
    if (!code) {
        return none(NoAddress::NoCode);
    }
    const HashArithmetic arithmetic = HashOf(*code, board.Table().Hash());
    if (!board.Table().IsDataAddress(arithmetic.hash)) {
        board.HashComputed(arithmetic);
        return none(NoAddress::OutsideTable);
    }
    // Asked before the hash is told, so that the learner can work it out first.
    board.PredictionDue({SearchMethod::Hash,
                         kHashProbeCount,
                         {kFirstAddress, board.Table().SentinelAddress()},
                         arithmetic.hash,
                         arithmetic.code});
    board.HashComputed(arithmetic);
    return arithmetic.hash;
}

// Hash-table lookup: the key's address is computed from its code and only that row is looked
// at. A key without a code, or whose hash is no data address, has no row to look at: the
// counter still shows one probe, but no hash value is announced and no cell is read or
// coloured.
template <typename Board>
void Hash(Board& board) {
    board.ClearColors();
    board.Count(kHashProbeCount);
    board.Start(SearchMethod::Hash);

    Message result{Message::Kind::NotFound};
    if (const std::optional<int> address = HashedAddress(board)) {
        board.Probed(kHashProbeCount, *address);
        board.Pause(Message{Message::Kind::HashValue, *address});
        if (board.Compare(*address) == Comparison::Equal) {
            board.Color(*address, CellColor::Red);
            result = {Message::Kind::HashFound, *address};
        }
    }
    board.Result(result);
    board.Finish();
}

template <typename Board>
void Run(SearchMethod method, Board& board) {
    switch (method) {
        case SearchMethod::Binary:
            Binary(board);
            return;
        case SearchMethod::Hash:
            Hash(board);
            return;
        case SearchMethod::Linear:
            Linear(board);
            return;
    }
}

}  // namespace quorvane::algorithms
