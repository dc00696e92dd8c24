// Differential fuzzer: StrToInt and an independent reading of its grammar must agree on every
// byte string, in value or in rejecting it with the same message.
#include "platform/sysutils.h"
#include "tests/platform/strtoint_reference.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference::ParseInteger(text);
    try {
        const std::int32_t value = platform::StrToInt(text);
        if (!expected || *expected != value) {
            std::fprintf(stderr, "StrToInt gave %d, the reference %s\n", value,
                         expected ? std::to_string(*expected).c_str() : "a rejection");
            std::abort();
        }
    } catch (const platform::EConvertError& error) {
        if (expected) {
            std::fprintf(stderr, "StrToInt rejected, the reference gave %d\n", *expected);
            std::abort();
        }
        if (error.Message() != reference::RejectionMessage(text)) {
            std::fprintf(stderr, "wrong message: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
