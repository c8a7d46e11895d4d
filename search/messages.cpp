#include "messages.h"

namespace quorvane::messages {

std::string Decimal(int number) {
    return std::to_string(number);
}

std::string Found(int address, int probes) {
    return Decimal(address).append(kFoundAt).append(Decimal(probes)).append(kProbesTaken);
}

std::string HashValue(int hash) {
    return std::string(kHashValueIs).append(Decimal(hash)).append(kHashStepPause);
}

std::string HashFound(int address) {
    return Decimal(address).append(kHashFoundAt);
}

}  // namespace quorvane::messages
