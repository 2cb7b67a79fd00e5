/*
 * Combines data with a key that repeats after the password's length; as XOR undoes itself, a
 * second pass restores the data.
 */
#include "tests/support/ReferenceCipher.h"

#include <cstddef>

std::string ReferenceCipher(const std::string& data, const std::string& password) {
    const std::size_t length = password.size();
    std::string out(data.size(), '\0');
    for (std::size_t n = 0; n < data.size(); ++n) {
        const std::size_t i = n % length;
        // For the password "abc" the key bytes are 0x02, 0x00, 0x02.
        const auto key =
            static_cast<unsigned char>(static_cast<unsigned char>(password[length - 1 - i]) ^
                                       static_cast<unsigned char>(password[i]));
        out[n] = static_cast<char>(static_cast<unsigned char>(data[n]) ^ key);
    }
    return out;
}
