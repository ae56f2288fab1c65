#pragma once
// The two per-case base fees a province sets within the Measures' ranges:
// divorce cases 50 to 300 yuan, personality-rights cases 100 to 500 yuan.

#include <string>
#include <string_view>

namespace lumtar {

// The ranges the Measures allow; only a confirm in the settings window checks
// them, a value put in the file by other means is used as it stands.
inline constexpr int kDivorceBaseFeeMin = 50;
inline constexpr int kDivorceBaseFeeMax = 300;
inline constexpr int kPersonalityBaseFeeMin = 100;
inline constexpr int kPersonalityBaseFeeMax = 500;

struct BaseFees {
    int divorce = 50;       // key "lihun"
    int personality = 100;  // key "renge"
};

// "离婚50元 人格权100元"; the texts as the user typed them or as decimal numbers.
std::string BaseFeeCaption(std::string_view divorce, std::string_view personality);
std::string BaseFeeCaption(const BaseFees& fees);

}  // namespace lumtar
