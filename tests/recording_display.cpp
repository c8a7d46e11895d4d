/*
 * A widget-free search display that turns each call into a short token in calls_ and keeps reads
 * and writes in an in-memory table. Check sits in front of every table access. Addresses it
 * rejects go to outOfTable_ and never reach the table. Log then joins the tokens with blanks.
 */
#include "recording_display.h"

namespace quorvane::testing {
namespace {

char ColorToken(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return 'G';
        case CellColor::Red:
            return 'R';
        case CellColor::White:
            break;
    }
    // White, and any value outside the listed enumerators, yield 'W'.
    return 'W';
}

// One call as the log writes it, its tag then what it was given; appended, since GCC 12 warns
// falsely of overlapping copies in "tag" + std::string at -O2.
std::string Call(std::string_view tag, std::string_view detail) {
    std::string call(tag);
    call += detail;
    return call;
}

}  // namespace

bool RecordingDisplay::Check(int address) const {
    if (IsAddress(address)) {
        return true;
    }
    // outOfTable_ is mutable, so const reads such as GetLetter can still record a rejected
    // address.
    outOfTable_.push_back(address);
    return false;
}

void RecordingDisplay::SetAddressColor(int address, CellColor color) {
    calls_.push_back(ColorToken(color) + std::to_string(address));
    if (Check(address)) {
        table_.SetColor(address, color);
    }
}

std::string RecordingDisplay::GetLetter(int address) const {
    calls_.push_back(Call("?", std::to_string(address)));
    // An out-of-table read is still logged, then answers with an empty string.
    return Check(address) ? table_.Letter(address) : std::string();
}

void RecordingDisplay::SetLetter(int address, std::string_view letter) {
    calls_.push_back(Call("=", std::to_string(address) + ":" + std::string(letter)));
    if (Check(address)) {
        table_.SetLetter(address, std::string(letter));
    }
}

void RecordingDisplay::SetProbeCount(std::string_view count) {
    calls_.push_back(Call("#", count));
    probeCount_ = count;
}

std::string RecordingDisplay::GetSearchKey() const {
    calls_.emplace_back("k");
    return key_;
}

void RecordingDisplay::Prompt(std::string_view text) {
    calls_.push_back(Call("[", text) + "]");
    prompts_.emplace_back(text);
}

std::string RecordingDisplay::Log() const {
    std::string log;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        // The size test keeps the lookahead inside calls_ before the run of whitening tokens is
        // compared.
        bool clear = i + kLastDataAddress <= calls_.size();
        for (int address = kFirstAddress; clear && address <= kLastDataAddress; ++address) {
            clear = calls_[i + address - kFirstAddress] == Call("W", std::to_string(address));
        }
        if (!log.empty()) {
            log += ' ';
        }
        if (clear) {
            log += "clear";
            // With the loop's ++i, this skips the whole run: if kFirstAddress is 1 and
            // kLastDataAddress is 26, tokens W1 to W26 become one "clear" and i lands after W26.
            i += kLastDataAddress - 1;
        } else {
            log += calls_[i];
        }
    }
    return log;
}

}  // namespace quorvane::testing
