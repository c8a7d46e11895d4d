/*
 * Gives the decimal text of an address, a row's start-up letter, and refills a storage table's
 * rows to white with those letters.
 */
#include "storage_table.h"

namespace quorvane {

std::string AddressText(int address) {
    return std::to_string(address);
}

std::string InitialLetter(int address) {
    return std::string(1, static_cast<char>(64 + address));
}

void StorageTable::FillStorageTable() {
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        Row(address) = {CellColor::White, InitialLetter(address)};
    }
}

}  // namespace quorvane
