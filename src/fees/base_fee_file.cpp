/*
 * Reads and writes the two base fees as integers in section qvd, under the keys lihun and renge.
 */
#include "fees/base_fee_file.h"

namespace lumtar {

namespace {
const QString kSection = QStringLiteral("qvd");
const QString kDivorceKey = QStringLiteral("lihun");
const QString kPersonalityKey = QStringLiteral("renge");
}  // namespace

BaseFees ReadBaseFees(const IniFile& file) {
    // A default-constructed BaseFees gives the fallback for each key.
    const BaseFees defaults;
    return {file.readInteger(kSection, kDivorceKey, defaults.divorce),
            file.readInteger(kSection, kPersonalityKey, defaults.personality)};
}

void WriteBaseFees(const IniFile& file, const BaseFees& fees) {
    file.writeInteger(kSection, kDivorceKey, fees.divorce);
    file.writeInteger(kSection, kPersonalityKey, fees.personality);
}

}  // namespace lumtar
