/*
 * Builds the caption naming both base fees, turning the stored integers into plain decimal text
 * first.
 */
#include "core/fees/base_fees.h"

namespace lumtar {

std::string BaseFeeCaption(std::string_view divorce, std::string_view personality) {
    return "离婚" + std::string(divorce) + "元 人格权" + std::string(personality) + "元";
}

std::string BaseFeeCaption(const BaseFees& fees) {
    return BaseFeeCaption(std::to_string(fees.divorce), std::to_string(fees.personality));
}

}  // namespace lumtar
