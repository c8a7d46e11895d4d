#include "messages.h"

namespace quorvane::messages {

std::string_view MethodName(SearchMethod method) {
    switch (method) {
        case SearchMethod::Binary:
            return "２分探索法";
        case SearchMethod::Hash:
            return "ハッシュ表探索";
        case SearchMethod::Linear:
            break;
    }
    return "線形探索法";
}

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
