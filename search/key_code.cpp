#include "key_code.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "utf8.h"

namespace quorvane {
namespace {

// glibc's "CP932" is the Windows-31J table. One converter serves every key; the mutex keeps
// its shift state to one caller at a time.
class Cp932Encoder {
public:
    Cp932Encoder() : handle_(iconv_open("CP932", "UTF-8")) {}
    ~Cp932Encoder() {
        if (Opened()) {
            iconv_close(handle_);
        }
    }
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // Encodes exactly one UTF-8 character; empty when it is malformed or unrepresentable.
    std::optional<std::int16_t> Encode(std::string_view character) {
        if (!Opened()) {
            return std::nullopt;
        }
        const std::lock_guard lock(mutex_);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);

        std::array<char, 2> out{};
        // iconv's input pointer is not const, but it only reads through it.
        char* in = const_cast<char*>(character.data());
        std::size_t inLeft = character.size();
        char* outNext = out.data();
        std::size_t outLeft = out.size();
        if (iconv(handle_, &in, &inLeft, &outNext, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return std::nullopt;
        }

        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(out.at(i)); };
        switch (out.size() - outLeft) {
            case 1:
                return static_cast<std::int16_t>(byte(0));
            case 2:
                return static_cast<std::int16_t>(
                    static_cast<std::uint16_t>(byte(0) << 8U | byte(1)));
            default:
                return std::nullopt;
        }
    }

private:
    // iconv_open reports failure as (iconv_t)-1.
    [[nodiscard]] bool Opened() const {
        return handle_ != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
    }

    iconv_t handle_;
    std::mutex mutex_;
};

}  // namespace

std::optional<std::int16_t> KeyCode(std::string_view key) {
    const Utf8Character first = FirstCharacter(key);
    if (!first.code) {
        return std::nullopt;
    }
    static Cp932Encoder encoder;
    return encoder.Encode(key.substr(0, first.length));
}

}  // namespace quorvane
