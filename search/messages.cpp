/*
 * Builds the prompt texts from their figures: Message::Text picks a builder by kind, and each
 * builder joins plain decimal numbers to the fixed pieces, keeping their blanks.
 */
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

std::string Message::Text() const {
    switch (kind) {
        case Kind::HashValue:
            return HashValue(address);
        case Kind::Found:
            return Found(address, probes);
        case Kind::HashFound:
            return HashFound(address);
        case Kind::NotFound:
            return std::string(kNotFound);
        // StepPause leaves the switch, so any kind value outside the listed ones also gets the
        // plain pause text.
        case Kind::StepPause:
            break;
    }
    return std::string(kStepPause);
}

}  // namespace quorvane::messages
